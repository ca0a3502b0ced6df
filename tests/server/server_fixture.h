#pragma once
// A zorbel-server in-process on an ephemeral loopback port, with a temporary
// database, a small seed written by the test and a virtual clock. The
// database is a SQLite file, or, in the programs built with
// ZORBEL_TEST_POSTGRESQL, a throwaway PostgreSQL cluster of the test's own
// (skipped with the reason when PostgreSQL is not installed).
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/server.h"
#include "tests/support/pg_cluster.h"

namespace zorbel::server::testing {

using nlohmann::json;

// SmallSeed writes this token into the app and UserBody sends it, so both sides of a request
// agree.
constexpr const char* kAppToken = "test-app-token";
constexpr const char* kAppKey = "test-key";
constexpr const char* kAppSecret = "test-secret";
constexpr std::int64_t kDay = 86400;
// 2025-03-05 12:00:00 UTC, a Wednesday.
constexpr std::int64_t kStartTime = 1741176000;

// Missions: 10 daily once, 20 total unlimited, 30 disabled. Offers: 1 costs 100
// with two codes, 2 costs 100 with no code, 3 is closed. Points expire in 90 days.
inline json SmallSeed() {
  auto mission = [](int id, int point, const char* cycle, int limit, bool enabled) {
    return json{{"mission_id", id},  {"key", "merge_ball"}, {"mission_name", "m" + std::to_string(id)},
                {"point", point},    {"cycle_type", cycle}, {"cycle_max_completes", limit},
                {"enabled", enabled}};
  };
  auto offer = [](int id, json codes, bool enabled) {
    return json{{"exchange_info_id", id}, {"name", "offer" + std::to_string(id)},
                {"gift_face_value", 100}, {"point_cost", 100},
                {"codes", codes},         {"enabled", enabled}};
  };
  // A brace list whose items are all pairs led by a string becomes a JSON object, other lists
  // become arrays. The extra braces around the single message, category, site and banner therefore
  // make one-element arrays.
  json app = {
      {"app_id", 7},
      {"name", "Test"},
      {"app_key", kAppKey},
      {"app_secret", kAppSecret},
      {"app_token", kAppToken},
      {"point_expired_days", 90},
      {"missions",
       {mission(10, 60, "daily", 1, true), mission(20, 50, "total", 0, true), mission(30, 10, "daily", 1, false)}},
      {"exchange_offers",
       {offer(1, {"CODE-AAAA", "CODE-BBBB"}, true), offer(2, json::array(), true), offer(3, {"CODE-CCCC"}, false)}},
      {"messages", {{{"message_id", 1}, {"subject", "hello"}, {"content", "text"}}}},
      {"banner_categories", {{{"category_id", 1}, {"name", "apps"}}}},
      {"sites", {{{"site_info_id", 1}, {"site_name", "site"}}}},
      {"banners",
       {{{"banner_id", 1},
         {"site_info_id", 1},
         {"category_id", 1},
         {"name", "100%_off"},
         {"goto_url", "https://example.com/o"}}}}};
  return {{"apps", {app}}};
}

// What every server test starts from: the database the server is given (a
// SQLite file in the test's folder, or the PostgreSQL cluster) and a seed
// folder holding the small seed, a Japanese region and no house adverts.
class ServerTestBase : public ::testing::Test {
 protected:
#ifdef ZORBEL_TEST_POSTGRESQL
  static constexpr bool kOnPostgres = true;
#else
  static constexpr bool kOnPostgres = false;
#endif

  explicit ServerTestBase(std::string folder_prefix) : folder_prefix_(std::move(folder_prefix)) {}

  void SetUp() override {
    if (kOnPostgres) {
      std::string why = zorbel::testing::PgCluster::Unavailable();
      if (!why.empty()) GTEST_SKIP() << why;
      ASSERT_TRUE(cluster_.Start(&why)) << why;
    }
    dir_ = std::filesystem::temp_directory_path() / (folder_prefix_ + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(SeedDir());
    WriteSeed(SmallSeed());
    std::ofstream(SeedDir() / "region.json") << R"({"default":{"country_code":"JP"}})";
    std::ofstream(SeedDir() / "housead.json") << R"({"ads":{}})";
  }

  void TearDown() override {
    cluster_.Stop();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // What the server is given as --db.
  std::string DatabaseTarget() const { return kOnPostgres ? cluster_.Uri() : (dir_ / "points.db").string(); }
  std::filesystem::path SeedDir() const { return dir_ / "seed"; }
  void WriteSeed(const json& seed) { std::ofstream(SeedDir() / "pointservice.json") << seed.dump(); }

  // Body with the app's credentials and the user's client token first.
  static json UserBody(const std::string& token, json fields = json::object()) {
    json body = {{"app_id", 7}, {"app_token", kAppToken}, {"client_token", token}};
    body.update(fields);
    return body;
  }

  zorbel::testing::PgCluster cluster_;
  std::filesystem::path dir_;

 private:
  std::string folder_prefix_;
};

class ServerFixture : public ServerTestBase {
 protected:
  ServerFixture() : ServerTestBase("zorbel-server-test-") {}

  void SetUp() override {
    ServerTestBase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartServer();
  }

  void TearDown() override {
    server_.reset();
    ServerTestBase::TearDown();
  }

  // Empties the database (the server stopped): the next start creates and
  // seeds it again.
  void ResetDatabase() {
    if (kOnPostgres) {
      ASSERT_TRUE(cluster_.Sql("DROP SCHEMA public CASCADE; CREATE SCHEMA public;"));
    } else {
      std::filesystem::remove(dir_ / "points.db");
    }
  }

  ServerOptions Options() {
    ServerOptions options;
    options.port = 0;
    options.database_path = DatabaseTarget();
    options.database_connections = database_connections_;
    options.seed_dir = SeedDir().string();
    options.now = [this] { return now_.load(); };
    options.clock_offset_hours = clock_offset_hours_;
    options.log = [this](const std::string& line) {
      std::lock_guard<std::mutex> guard(log_lock_);
      log_.push_back(line);
    };
    return options;
  }

  void StartServer() {
    // Assignment destroys an old server only after the new one is built, so a restart on the same
    // database should reset server_ first.
    server_ = std::make_unique<Server>(Options());
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
  }

  // Posts body to "api/" + endpoint; returns the envelope (or a null JSON when
  // the answer is no JSON) and records the HTTP status.
  json Post(const std::string& endpoint, const std::string& body, int* status = nullptr) {
    auto res = client_->Post(("/api/" + endpoint).c_str(), body, "application/json");
    if (!res) return json();
    if (status) *status = res->status;
    // Parsing without exceptions yields a discarded value for malformed text, for which is_null()
    // is false.
    return json::parse(res->body, nullptr, false);
  }

  json Post(const std::string& endpoint, const json& fields) { return Post(endpoint, fields.dump()); }

  json Call(const std::string& endpoint, const std::string& token, json fields = json::object()) {
    return Post(endpoint, UserBody(token, std::move(fields)));
  }

  int Register(const std::string& token) {
    json answer = Call("user/register", token, {{"player_id", ""}});
    return answer["data"].value("user_id", 0);
  }

  // -1 marks an answer without points, which a real balance of 0 could not.
  int Balance(const std::string& token) { return Call("user/info", token)["data"].value("point", -1); }

  // Opens and approves one attempt of mission_id: its points are credited now.
  void Earn(const std::string& token, int mission_id, const std::string& option_data) {
    // Both calls must carry the same mission_id and option_data, since nothing else here links the
    // completion to the opened attempt.
    ASSERT_EQ(Call("mission/action", token, {{"mission_id", mission_id}, {"option_data", option_data}})["error_code"],
              0);
    ASSERT_EQ(Call("mission/complete", token, {{"mission_id", mission_id}, {"option_data", option_data}})["error_code"],
              0);
  }

  std::vector<std::string> Log() {
    std::lock_guard<std::mutex> guard(log_lock_);
    return log_;
  }

  std::atomic<std::int64_t> now_{kStartTime};
  long clock_offset_hours_ = 0;  // of the next StartServer
  int database_connections_ = 0;  // of the next StartServer (PostgreSQL)
  std::unique_ptr<Server> server_;
  std::unique_ptr<httplib::Client> client_;
  std::mutex log_lock_;
  std::vector<std::string> log_;
};

}  // namespace zorbel::server::testing
