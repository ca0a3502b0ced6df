#include "tests/support/pg_cluster.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zorbel::testing {

namespace {

namespace fs = std::filesystem;

// The newest installed server's programs (Debian keeps them per version).
std::string BinDir() {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    if (fs::exists(entry.path() / "bin" / "pg_ctl", ec) && fs::exists(entry.path() / "bin" / "initdb", ec)) {
      found.push_back(entry.path() / "bin");
    }
  }
  if (found.empty()) return "";
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    return std::atoi(a.parent_path().filename().c_str()) < std::atoi(b.parent_path().filename().c_str());
  });
  return found.back().string();
}

bool AsRoot() { return ::geteuid() == 0; }

// What runs PostgreSQL's programs: the postgres user when we are root.
std::string As() { return AsRoot() ? "runuser -u postgres -- " : ""; }

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

bool HandOver(const std::string& path) { return !AsRoot() || Shell("chown -R postgres: '" + path + "'"); }

std::string MakeTempDir(const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) return "";
  return name.data();
}

// The prepared data folder, made by the first test that needs it. Tests run
// as separate processes at once: a lock file lets one make it while the
// others wait, and it appears under its name only once complete.
std::string Template(const std::string& bin, std::string* error) {
  std::string name =
      "/tmp/zorbel-pg-template-" + std::to_string(::geteuid()) + "-" + fs::path(bin).parent_path().filename().string();
  std::string data = name + "/data";
  int lock = ::open((name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
    if (error) *error = "cannot lock " + name + ".lock";
    if (lock >= 0) ::close(lock);
    return "";
  }
  std::error_code ec;
  if (!fs::exists(data + "/PG_VERSION", ec)) {
    std::string staging = MakeTempDir("zorbel-pg-staging-");
    bool made =
        !staging.empty() && HandOver(staging) &&
        Shell(As() + bin + "/initdb -D " + staging + "/data -U test --auth=trust --no-sync --no-locale -E UTF8");
    if (made) {
      fs::remove_all(name, ec);
      fs::rename(staging, name, ec);
      made = !ec;
    }
    if (!made) {
      if (!staging.empty()) fs::remove_all(staging, ec);
      if (error) *error = "initdb failed (" + bin + "/initdb)";
      data.clear();
    }
  }
  ::flock(lock, LOCK_UN);
  ::close(lock);
  return data;
}

}  // namespace

std::string PgCluster::Unavailable() {
#ifndef ZORBEL_WITH_POSTGRESQL
  return "zorbel-server was built without PostgreSQL (libpqxx-dev not installed; scripts/install-deps installs it)";
#else
  if (BinDir().empty()) {
    return "PostgreSQL's server programs (initdb, pg_ctl under /usr/lib/postgresql) are not installed; "
           "scripts/install-deps installs them";
  }
  if (AsRoot() && !::getpwnam("postgres")) return "running as root without a postgres user to run PostgreSQL as";
  return "";
#endif
}

bool PgCluster::Start(std::string* error, bool durable) {
  std::string bin = BinDir();
  if (bin.empty()) {
    if (error) *error = Unavailable();
    return false;
  }
  std::string data = Template(bin, error);
  if (data.empty()) return false;
  dir_ = MakeTempDir("zorbel-pg-");
  if (dir_.empty() || !Shell("cp -a " + data + " " + dir_ + "/data") || !HandOver(dir_)) {
    if (error) *error = "cannot copy the prepared PostgreSQL data folder into " + dir_;
    return false;
  }
  // No TCP, no disk flushes (the tests stop servers in front of it, never
  // PostgreSQL itself), small memory so that several run side by side.
  std::string options =
      "-k " + dir_ + " -c listen_addresses= -c max_connections=200 " +
      (durable ? std::string("-c shared_buffers=128MB") : std::string("-c fsync=off -c shared_buffers=16MB"));
  if (!Shell(As() + bin + "/pg_ctl -D " + dir_ + "/data -l " + dir_ + "/log -w -t 60 -o \"" + options + "\" start")) {
    if (error) *error = "pg_ctl start failed; see " + dir_ + "/log";
    return false;
  }
  running_ = true;
  uri_ = "postgresql:///postgres?host=" + dir_ + "&user=test";
  // A test that crashes or is killed never runs Stop: a watcher stops and
  // removes the cluster once this process is gone, so no server is left. It
  // touches the folder only while the folder still names this process.
  const std::string pid = std::to_string(::getpid());
  std::ofstream(dir_ + "/owner") << pid;
  std::string watch = "while kill -0 " + pid + " 2>/dev/null; do sleep 1; done; " + "[ \"$(cat " + dir_ +
                      "/owner 2>/dev/null)\" = " + pid + " ] || exit 0; " + As() + BinDir() + "/pg_ctl -D " + dir_ +
                      "/data -m immediate stop; rm -rf " + dir_;
  if (std::system(("setsid sh -c '" + watch + "' >/dev/null 2>&1 < /dev/null &").c_str()) != 0) {
    // Without the watcher only a crash leaves the cluster behind.
  }
  return true;
}

bool PgCluster::Restart() {
  return running_ && Shell(As() + BinDir() + "/pg_ctl -D " + dir_ + "/data -m fast -w restart");
}

void PgCluster::Stop() {
  if (running_) Shell(As() + BinDir() + "/pg_ctl -D " + dir_ + "/data -m immediate -w stop");
  running_ = false;
  if (!dir_.empty()) {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    dir_.clear();
  }
}

bool PgCluster::Sql(const std::string& sql, std::string* output) const {
  std::string file = dir_ + "/query.sql";
  std::ofstream(file) << sql;
  std::string command = BinDir() + "/psql -X -q -t -A -v ON_ERROR_STOP=1 -f " + file + " '" + uri_ + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  std::string text;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) text.append(buffer.data(), n);
  int status = ::pclose(pipe);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (output) *output = text;
  return status == 0;
}

}  // namespace zorbel::testing
