/*
 * Turns the command line into AppOptions and settles what the options imply for one another.
 * ParseAppOptions registers them with their checks, parses, then fills the fields that need a
 * second step and adapts headless mode to the platform. The checkers return an empty string for
 * success and otherwise the reason, which is the form CLI11 expects of a validator.
 * DisplayAvailable and FallBackToHeadless serve a windowed run that may find no display.
 */
#include "app/app_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <CLI/CLI.hpp>

#include "consent/url_parameter_handler.h"
#include "kit/automation/page_channel.h"
#include "kit/log/log.h"

namespace zorbel {

std::string CheckServicesUrl(std::string& url) {
  std::string_view rest = url;
  if (rest.starts_with("http://")) {
    rest.remove_prefix(7);
  } else if (rest.starts_with("https://")) {
    rest.remove_prefix(8);
  } else {
    return "the services address must start with http:// or https://";
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == ':') return "the services address names no host";
  for (char c : url) {
    // The cast matters where char is signed: bytes of 0x80 and above would be negative and count
    // as control characters. A '?' or '#' is refused since the '/' added below would land in the
    // query or fragment instead of the path.
    if (static_cast<unsigned char>(c) <= 0x20 || c == '?' || c == '#')
      return "the services address may not hold spaces, control characters, '?' or '#'";
  }
  if (url.back() != '/') url += '/';
  return "";
}

namespace {
// 87,840 hours, counting each year as a leap year.
constexpr long kTenYearsOfHours = 24L * 366 * 10;
}  // namespace

// Help and errors both leave through the catch with CLI11's exit status; -1 means the game should
// go on.
int ParseAppOptions(int argc, char** argv, AppOptions& o) {
  CLI::App app{"Zorbel, the merge-ball puzzle. Also: zorbel prefs get|set|list|delete ... (see zorbel prefs --help)"};
  app.add_flag("--headless", o.headless, "Render offscreen on a virtual clock (fixed 1/60 s frames)");
  app.add_flag("--automation", o.automation, "Read JSON commands on stdin, answer on stdout (with --headless)");
  app.add_flag("--no-render", o.no_render, "Run frames without drawing (soak runs); the simulation is unchanged");
  app.add_flag("--draw-every-frame", o.draw_every_frame,
               "Draw and present every frame, also those that show nothing new (for measuring)");
  app.add_flag("--autoplay", o.autoplay, "The puzzle plays legal chains by itself (demos, soak runs, benchmarks)");
  app.add_flag("-v,--verbose", o.verbose,
               "Show debug lines on the console too (flow traces, request URLs); also ZORBEL_LOG=debug");
  app.add_flag("--debug-window", o.debug_window,
               "Development builds: show the point system's debug window (\"ミッション達成\" claims a mission)");
  app.add_option("--data-dir", o.data_dir, "Persistent data folder (key-value store, save file, caches)");
  // The last one counts, so scripts/play's production settings can be replaced.
  app.add_option("--config", o.config, "Build settings asset (JSON), e.g. assets/build/development.json")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // The check works on a copy, so the '/' it may add is lost here; the address is completed after
  // parsing.
  app.add_option("--services", o.services,
                 "Base address of one zorbel-server for the point service, data host, region check and house ads, "
                 "e.g. http://127.0.0.1:8765/")
      ->check([](std::string url) { return CheckServicesUrl(url); });
  std::uint64_t seed = 0;
  auto* seed_opt = app.add_option("--seed", seed, "Fix every random draw");
  app.add_option("--start-scene", o.start_scene, "Scene to start in instead of the build's first scene");
  app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(90, 8192));
  app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(160, 8192));
  // The check applies to typed values only: the default of -1 stays when the option is absent, but
  // cannot be typed.
  app.add_option("--frames", o.frames,
                 "Run this many frames, then quit (headless: 1/60 s each; in a window: on real time)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame when the run ends");
  app.add_option("--clock-offset-hours", o.clock_offset_hours,
                 "Development builds: move the point system's clock by this many hours (daily missions)")
      ->check(CLI::Range(-kTenYearsOfHours, kTenYearsOfHours));
  app.add_option("--ads", o.ads,
                 "Settings of the local advert SDK (JSON: fill, latency, failures per format); default: everything "
                 "fills after a short latency");
  app.add_option("--open-url", o.open_url,
                 "The URL that opened the app, e.g. \"zorbel://open?optout=1\" (its query can switch tracking off)");
  // "ja" passes; "JA" and "ja-JP" do not.
  app.add_option("--language", o.language, "System language for this run, a two- or three-letter code (ja, en)")
      ->check([](const std::string& code) -> std::string {
        bool ok = code.size() >= 2 && code.size() <= 3;
        for (char c : code) ok = ok && c >= 'a' && c <= 'z';
        return ok ? "" : "the language must be two or three lower-case letters, e.g. ja";
      });
  std::string safe_area;
  // Parsed here only to report a bad value as a usage error; the numbers are discarded and read
  // again after parsing.
  auto* safe_area_opt =
      app.add_option("--safe-area", safe_area,
                     "Simulate a phone's safe area X,Y,W,H in window pixels (y down), e.g. 0,88,540,838")
          ->check([](const std::string& text) {
            std::array<float, 4> area{};
            return ParseSafeArea(text, area);
          });
  auto* record_opt = app.add_option("--record", o.record,
                                    "Record the run into FILE from its first frame (docs/record-format.md)");
  app.add_option("--replay", o.replay,
                 "Run the record FILE again headless, without network or real clock, checking its state")
      ->excludes(record_opt);
  app.add_option("--check-every", o.check_every, "With --record: frames between state checks (default 60)")
      ->check(CLI::Range(1L, 1000000L));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  // Tests whether the option was given, not its value, so "--seed 0" fixes the draws while no
  // --seed leaves the field empty.
  if (seed_opt->count() > 0) o.seed = seed;
  if (safe_area_opt->count() > 0) {
    std::array<float, 4> area{};
    ParseSafeArea(safe_area, area);
    o.safe_area = area;
  }
  if (kit::InBrowserPage()) {
    // The page's canvas is the window, and there is no other: a browser
    // cannot draw off screen, so --automation only makes frames run on demand.
    if (o.headless) kit::log::Warning("zorbel: --headless has no meaning in a browser; drawing on the page");
    o.headless = false;
  } else if ((o.automation || !o.replay.empty()) && !o.headless) {
    // Outside a browser, automation and replay imply headless even when the flag was not given.
    o.headless = true;
  }
  // Run again on the stored string for its side effect, the trailing '/'; the reason can be
  // ignored because the option's check has already passed.
  if (!o.services.empty()) CheckServicesUrl(o.services);
  return -1;
}

bool DisplayAvailable() {
  if (kit::InBrowserPage()) return true;  // the page's canvas
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    // A variable that is set but empty counts as unset.
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

std::string FallBackToHeadless(AppOptions& o, const std::string& data_folder) {
  o.headless = true;
  o.autoplay = true;
  // Only a negative count, meaning none was given, is replaced; an explicit --frames stands, even
  // 0.
  if (o.frames < 0) o.frames = kNoDisplayFrames;
  if (o.screenshot.empty() && !o.no_render) {
    o.screenshot = data_folder;
    // "data" becomes "data/last-frame.png"; an empty folder gets no '/', which would otherwise
    // point at the file system's root.
    if (!o.screenshot.empty() && o.screenshot.back() != '/') o.screenshot += '/';
    o.screenshot += "last-frame.png";
    o.screenshot_in_data_folder = true;
  }
  char seconds[32];
  // 600 frames show as "10", 90 as "1.5".
  std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(o.frames) / 60.0);
  return "zorbel: no display found (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open: running headless "
         "with --autoplay for " +
         std::to_string(o.frames) + " frames (" + seconds + " s of game time) instead";
}

std::string QueryOf(const std::string& url) { return UrlParameterHandler::QueryOf(url); }

// Writes `out` only on success, so a failed parse leaves the caller's values as they were.
std::string ParseSafeArea(const std::string& text, std::array<float, 4>& out) {
  std::array<float, 4> parsed{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    // The first three numbers end at a comma, the last takes all that remains. In "1,2,3,4,5" the
    // last part is "4,5", which the number check then rejects.
    std::size_t end = i + 1 < parsed.size() ? text.find(',', start) : text.size();
    if (end == std::string::npos) return "expected four numbers X,Y,W,H";
    std::string part = text.substr(start, end - start);
    char* stop = nullptr;
    parsed[i] = std::strtof(part.c_str(), &stop);
    // An empty part needs its own test, as strtof then stops at the end too. The stop position
    // rejects "88px", and isfinite rejects "nan" and "inf", which strtof accepts.
    if (part.empty() || stop != part.c_str() + part.size() || !std::isfinite(parsed[i])) {
      return "\"" + part + "\" is not a number (expected X,Y,W,H)";
    }
    start = end + 1;
  }
  // X and Y may be negative; only the size is bounded.
  if (parsed[2] <= 0 || parsed[3] <= 0) return "the width and height must be above 0";
  out = parsed;
  return "";
}

}  // namespace zorbel
