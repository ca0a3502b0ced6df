// zorbel-server: the stand-in studio services on one loopback address.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "server/server.h"

namespace {

// The game accepts the same range for its own offset.
constexpr long kTenYearsOfHours = 24L * 366 * 10;

// Shared between the signal handler and the wait loop in main. It only goes from false to true, so
// a second signal changes nothing.
std::atomic<bool> g_stop{false};

// Only stores the flag, because little else is allowed inside a signal handler; main does the real
// shutdown on its own thread.
void OnSignal(int) { g_stop = true; }

// The seed folder when --seed is not given: next to the program, or the
// source tree's server/seed seen from a build folder or the checkout itself.
std::string DefaultSeedDir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With the error_code overload a path that cannot be resolved gives an empty result instead of
  // an exception. A bare program name without a folder makes the candidates below relative to the
  // current folder.
  fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
  for (const fs::path& candidate : {exe / "seed", exe / ".." / "server" / "seed", exe / ".." / ".." / "server" / "seed",
                                    fs::current_path(ec) / "server" / "seed"}) {
    // The file inside is tested, not just the folder, so an unrelated "seed" folder is passed
    // over. Normalizing folds the dots: /src/build/../server/seed becomes /src/server/seed.
    if (fs::exists(candidate / "pointservice.json", ec)) return candidate.lexically_normal().string();
  }
  return "server/seed";
}

// Splits at the last colon, so "[::1]:8765" gives host "[::1]" and port 8765. The host is stored
// before the port is checked, so after false the options are half filled and must not be used.
bool SplitListen(const std::string& listen, zorbel::server::ServerOptions& options) {
  size_t colon = listen.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  options.host = listen.substr(0, colon);
  try {
    size_t used = 0;
    options.port = std::stoi(listen.substr(colon + 1), &used);
    // std::stoi stops at the first non-digit, so the count of characters used must cover the whole
    // tail: "80x" uses 2 of 3 and is refused.
    return used == listen.size() - colon - 1 && options.port >= 0 && options.port <= 65535;
  } catch (const std::exception&) {
    // std::stoi throws for an empty or non-numeric port and for one too large for an int.
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"zorbel-server: point service, data host, region check and house ads for Zorbel"};
  std::string listen = "127.0.0.1:8765";
  zorbel::server::ServerOptions options;
  // Defaults must be in place before the options are added, since capture_default_str copies the
  // current value into the help text.
  options.database_path = "zorbel-server.db";
  options.seed_dir = DefaultSeedDir(argv[0]);
  app.add_option("--listen", listen, "Address and port to listen on; port 0 picks a free one")->capture_default_str();
  app.add_option("--db", options.database_path,
                 "SQLite database file, or a PostgreSQL connection URI (postgresql://...); created, migrated "
                 "and seeded when needed")
      ->capture_default_str();
  app.add_option("--db-connections", options.database_connections,
                 "PostgreSQL connections this process opens at most (default 16; requests beyond wait for one)")
      ->check(CLI::Range(1, 1000));
  app.add_option("--seed", options.seed_dir, "Seed folder (pointservice.json, region.json, housead.json, datahost/)")
      ->capture_default_str();
  app.add_option("--country", options.country_code,
                 "Country code the region check answers (default: region.json's, \"JP\"); one of its "
                 "areas (e.g. FR) answers with that area's consent message");
  app.add_option("--public-url", options.public_url,
                 "Base address written into answers that point back here (default http://HOST:PORT/)");
  app.add_option("--clock-offset-hours", options.clock_offset_hours,
                 "Run the service clock this many hours ahead (mission cycles, point expiry); "
                 "start the game with the same value")
      ->check(CLI::Range(-kTenYearsOfHours, kTenYearsOfHours));
  app.add_option("--web", options.web_dir,
                 "Serve the game's web build from this folder (its page at /, beside the services)");
  app.add_option("--cors-origin", options.cors_origins,
                 "Let pages of this origin (http[s]://HOST[:PORT]) call the server from elsewhere; repeat it or "
                 "separate origins by commas (default: none)")
      ->delimiter(',');
  bool quiet = false;
  app.add_flag("--quiet", quiet, "Do not log one line per request");
  // Returns from main on --help or a bad option, before anything is started.
  CLI11_PARSE(app, argc, argv);

  if (!SplitListen(listen, options)) {
    std::cerr << "zorbel-server: --listen wants HOST:PORT, got \"" << listen << "\"\n";
    return 2;
  }
  if (quiet) options.log = [](const std::string&) {};
  zorbel::server::Server server(options);
  std::string error;
  if (!server.Start(&error)) {
    std::cerr << "zorbel-server: " << error << "\n";
    return 1;
  }
  // Installed only once the server runs; until then a signal ends the process in the default way.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (options.clock_offset_hours != 0) {
    std::cerr << "zorbel-server: service clock moved by " << options.clock_offset_hours << " hours\n";
  }
  if (!options.web_dir.empty()) {
    std::cerr << "zorbel-server: the web build of " << options.web_dir << " is at http://" << options.host << ":"
              << server.Port() << "/\n";
  }
  // Asks the server for the port because --listen may have given 0. std::endl flushes, so a
  // program reading this through a pipe sees it at once.
  std::cout << "zorbel-server listening on " << options.host << ":" << server.Port() << std::endl;
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.Stop();
  std::cerr << "zorbel-server: stopped\n";
  return 0;
}
