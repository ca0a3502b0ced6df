// The attempt cycle of missions, their limits per cycle and the point history.
#include "server/database.h"
#include "server/hashing.h"
#include "server/schema/schema_migrations.h"
#include "server/seed_loader.h"
#include "server/service_clock.h"
#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

// Plays whole mission attempts as one registered user and checks status, error code and balance
// after each step. An attempt opens as "occurrence" and ends as "approval", which credits points,
// or as "rejection", which does not. Tests move the virtual time in now_ to reach a later attempt
// or another daily cycle. Some stop the server and start it again on the same database, to see
// what a new start makes of stored attempts.
class Missions : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so without
    // this check Register would run with no server ready.
    if (IsSkipped() || HasFatalFailure()) return;
    Register("token-a");
  }
  // Returns the whole answer, so that a test can look at the error code as well as the data.
  json Act(const char* endpoint, int mission_id, const std::string& option_data) {
    return Call(endpoint, "token-a", {{"mission_id", mission_id}, {"option_data", option_data}});
  }
  // Returns the rows alone. A mission id of 0 and empty strings leave that filter out, so (20, "",
  // "") lists all attempts of mission 20.
  json History(int mission_id, const std::string& option_data, const std::string& status) {
    return Call("point/history", "token-a",
                {{"mission_id", mission_id}, {"option_data", option_data}, {"status", status}})["data"];
  }
};

TEST_F(Missions, ListsOnlyEnabledMissions) {
  json missions = Call("mission/get", "token-a")["data"];
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0]["mission_id"], 10);
  EXPECT_EQ(missions[0]["cycle_type"], "daily");
  EXPECT_EQ(missions[0]["cycle_max_completes"], 1);
  // The two refusals differ: 30 gets a code of its own, while 99 gets 22, the code that a missing
  // attempt or an unknown token gets too.
  EXPECT_EQ(Act("mission/action", 30, "x")["error_code"], 32);
  EXPECT_EQ(Act("mission/action", 99, "x")["error_code"], 22);
}

TEST_F(Missions, ActionOpensAnAttemptThatACompletionApprovesAndCreditsOnce) {
  json opened = Act("mission/action", 20, "attempt-1");
  ASSERT_EQ(opened["error_code"], 0);
  EXPECT_EQ(opened["data"]["status"], "occurrence");
  EXPECT_EQ(opened["data"]["option_data"], "attempt-1");
  EXPECT_EQ(opened["data"]["complete_time"], "");
  EXPECT_EQ(History(20, "", "occurrence").size(), 1u);
  EXPECT_EQ(Balance("token-a"), 0) << "an open attempt earns nothing yet";

  json done = Act("mission/complete", 20, "attempt-1");
  ASSERT_EQ(done["error_code"], 0);
  EXPECT_EQ(done["data"]["status"], "approval");
  EXPECT_EQ(done["data"]["code"], "approved");
  EXPECT_EQ(done["data"]["point"], 50);
  EXPECT_NE(done["data"]["complete_time"], "");
  EXPECT_EQ(Balance("token-a"), 50);

  // A re-sent completion answers the same approval and credits nothing more.
  json again = Act("mission/complete", 20, "attempt-1");
  EXPECT_EQ(again["error_code"], 0);
  EXPECT_EQ(again["data"]["code"], "already_approved");
  EXPECT_EQ(Balance("token-a"), 50);
  // An approval is final: reporting a failure afterwards is refused with 33 and takes no points
  // back.
  EXPECT_EQ(Act("mission/failed", 20, "attempt-1")["error_code"], 33);
  EXPECT_EQ(Balance("token-a"), 50);
}

TEST_F(Missions, RepeatedActionKeepsOneAttempt) {
  Act("mission/action", 20, "same");
  EXPECT_EQ(Act("mission/action", 20, "same")["data"]["status"], "occurrence");
  // Counted before the next action, which opens a second attempt under a made-up option data.
  EXPECT_EQ(History(20, "", "").size(), 1u);
  std::string made = Act("mission/action", 20, "")["data"]["option_data"];
  // A UUID in text form has 32 hex digits and 4 hyphens.
  EXPECT_EQ(made.size(), 36u) << "an empty option data gets a fresh UUID";
}

TEST_F(Missions, EmptyOptionDataClosesTheOldestOpenAttempt) {
  Act("mission/action", 20, "first");
  // Sets the two attempts a minute apart, so that one is clearly the oldest.
  now_ += 60;
  Act("mission/action", 20, "second");
  EXPECT_EQ(Act("mission/complete", 20, "")["data"]["option_data"], "first");
  // The completed attempt is no longer open, so the same empty option data now reaches "second".
  EXPECT_EQ(Act("mission/failed", 20, "")["data"]["option_data"], "second");
  EXPECT_EQ(Act("mission/complete", 20, "")["error_code"], 22) << "nothing is open any more";
  // Of the two closed attempts just the completed one earned its 50 points.
  EXPECT_EQ(Balance("token-a"), 50);
}

TEST_F(Missions, FailureRejectsAndARejectedAttemptCannotBeCompleted) {
  Act("mission/action", 20, "a");
  json failed = Act("mission/failed", 20, "a");
  EXPECT_EQ(failed["data"]["status"], "rejection");
  EXPECT_EQ(failed["data"]["code"], "rejected");
  // Repeating the same outcome is no error, so a client may re-send it; asking for the opposite
  // outcome is.
  EXPECT_EQ(Act("mission/failed", 20, "a")["data"]["code"], "already_rejected");
  // 33 means that the attempt exists but is closed the other way, 22 that there is no such
  // attempt.
  EXPECT_EQ(Act("mission/complete", 20, "a")["error_code"], 33);
  EXPECT_EQ(Act("mission/complete", 20, "never-opened")["error_code"], 22);
  EXPECT_EQ(Balance("token-a"), 0);
}

TEST_F(Missions, CompletionsAreLimitedPerCycle) {
  Act("mission/action", 10, "day1-a");
  // Opening is not limited: both attempts open on one day though the mission allows one completion
  // a day.
  Act("mission/action", 10, "day1-b");
  EXPECT_EQ(Act("mission/complete", 10, "day1-a")["error_code"], 0);
  EXPECT_EQ(Act("mission/complete", 10, "day1-b")["error_code"], 31);
  EXPECT_EQ(History(10, "day1-b", "")[0]["status"], "occurrence") << "a refused completion leaves it open";
  now_ += kDay;
  // The attempt was opened on the first day, yet it counts for the day on which it is completed.
  // Were the opening day counted, day1-a would still block it.
  EXPECT_EQ(Act("mission/complete", 10, "day1-b")["error_code"], 0) << "a new day is a new cycle";
  // Both approvals were credited, 120 points together; the refused try in between added nothing.
  EXPECT_EQ(Balance("token-a"), 120);
}

TEST_F(Missions, ClockOffsetRunsTheCyclesAndDatesThatManyHoursAhead) {
  Act("mission/action", 10, "a");
  Act("mission/action", 10, "b");
  EXPECT_EQ(Act("mission/complete", 10, "a")["error_code"], 0);
  EXPECT_EQ(Act("mission/complete", 10, "b")["error_code"], 31);
  std::string today = History(10, "a", "")[0]["action_date"];

  // The same database the next day: same virtual time, the clock a day ahead.
  server_.reset();
  // Set while no server runs and before StartServer, so that the new server starts with it. The
  // test leaves now_ alone, so the move to the next day comes from the offset.
  clock_offset_hours_ = 24;
  StartServer();
  EXPECT_EQ(Act("mission/complete", 10, "b")["error_code"], 0) << "tomorrow is a new daily cycle";
  Act("mission/action", 10, "c");
  std::string tomorrow = History(10, "c", "")[0]["action_date"];
  // The offset reaches the stored dates too, not just the cycle limit: 24 hours ahead of
  // kStartTime is one kDay later.
  EXPECT_EQ(tomorrow, ServiceClock::Format(kStartTime + kDay));
  EXPECT_EQ(today, ServiceClock::Format(kStartTime));
}

TEST_F(Missions, HistoryFiltersByMissionOptionDataAndStatus) {
  // Leaves one attempt in each status: "a" approved, "b" open and "c" rejected, with "c" in
  // mission 10 and the others in mission 20.
  Earn("token-a", 20, "a");
  Act("mission/action", 20, "b");
  Act("mission/action", 10, "c");
  Act("mission/failed", 10, "c");
  // Filters combine, so a row must pass all that are given: "a" with "occurrence" finds nothing
  // because "a" is approved, and "a" under mission 10 finds nothing because it belongs to 20. The
  // unknown status "pending" gives no rows.
  struct Case {
    int mission_id;
    const char* option_data;
    const char* status;
    std::vector<std::string> expected;  // option data, newest first
  } cases[] = {
      {0, "", "", {"c", "b", "a"}}, {20, "", "", {"b", "a"}},    {0, "", "approval", {"a"}},
      {0, "", "occurrence", {"b"}}, {0, "", "rejection", {"c"}}, {20, "a", "", {"a"}},
      {20, "a", "occurrence", {}},  {10, "a", "", {}},           {0, "", "pending", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const auto& row : History(c.mission_id, c.option_data, c.status)) got.push_back(row["option_data"]);
    EXPECT_EQ(got, c.expected) << c.mission_id << " '" << c.option_data << "' '" << c.status << "'";
  }
  now_ += 1;
  json row = History(20, "a", "")[0];
  EXPECT_EQ(row["mission_name"], "m20");
  EXPECT_EQ(row["point"], 50);
  EXPECT_FALSE(row["action_date"].get<std::string>().empty());
}

TEST_F(Missions, AttemptsBelongToTheirUser) {
  Register("token-b");
  Act("mission/action", 20, "mine");
  // Another user's attempt gets the same 22 as one that does not exist, so the answer does not
  // reveal it.
  EXPECT_EQ(Call("mission/complete", "token-b", {{"mission_id", 20}, {"option_data", "mine"}})["error_code"], 22);
  EXPECT_EQ(Call("point/history", "token-b", {{"mission_id", 0}, {"option_data", ""}, {"status", ""}})["data"].size(),
            0u);
}

// A database written by the first schema (an index on the attempts' status,
// credits with two indexes of their own) is brought up to date at start and
// keeps its attempts and points: an attempt opened before the upgrade
// completes after it, once, and the old credits can be spent.
TEST_F(Missions, ADatabaseOfTheFirstSchemaIsUpgradedAndKeepsItsAttemptsAndPoints) {
  if (kOnPostgres) GTEST_SKIP() << "SQLite files of the first schema; PostgreSQL databases start at the newest";
  // The server must let go of the database before its file is removed. The user registered in
  // SetUp goes with the file and is written again by hand below.
  server_.reset();
  std::filesystem::remove(dir_ / "points.db");
  // Reads the first column of the first row; -1 stands for no row, which no count here can be
  // mistaken for.
  auto count = [](Database& db, const char* sql) {
    Statement q(db, sql);
    return q.Step() ? q.Int(0) : -1;
  };
  {
    // The inner scope closes this connection before StartServer opens the same file.
    Database db;
    std::string error;
    ASSERT_TRUE(db.Open((dir_ / "points.db").string(), &error)) << error;
    // Stops at version 1, so the rows below are written into the old tables and the server has the
    // later steps left to do.
    ASSERT_TRUE(SchemaMigrations::ApplyUpTo(db, 1, &error)) << error;
    ASSERT_TRUE(SeedLoader::SeedIfEmpty(db, (dir_ / "seed").string(), &error)) << error;
    Statement user(db,
                   "INSERT INTO users (user_id, app_id, token_hash, player_id, nickname, memo, created_at) "
                   "VALUES (1, 7, ?, 'p1', '', '', ?)");
    // The table holds the hash of the token, so "token-a" is known to the server without a
    // registration.
    user.Bind(1, Hashing::Sha256Hex("token-a")).Bind(2, kStartTime).Run();
    Statement attempts(db,
                       "INSERT INTO occurrences (occurrence_id, user_id, mission_id, option_data, status, point, "
                       "comment, action_at, updated_at, completed_at) VALUES "
                       "(1, 1, 20, 'before-1', 'approval', 50, '', ?1, ?1, ?1), "
                       "(2, 1, 20, 'before-2', 'approval', 50, '', ?1, ?1, ?1), "
                       "(3, 1, 20, 'open', 'occurrence', 50, '', ?1, ?1, NULL)");
    // ?1 appears in every row but is one parameter, so a single Bind fills them all.
    attempts.Bind(1, kStartTime).Run();
    Statement credits(db,
                      "INSERT INTO point_credits (credit_id, user_id, occurrence_id, amount, remaining, earned_at, "
                      "expires_at) VALUES (1, 1, 1, 50, 50, ?1, ?2), (2, 1, 2, 50, 50, ?1, ?2)");
    // Both credits are unspent, 50 of 50 remaining, which makes the balance of 100 expected after
    // the upgrade.
    credits.Bind(1, kStartTime).Bind(2, kStartTime + 90 * kDay).Run();
    // Shows that the old index is there to begin with; otherwise finding none at the end would
    // prove nothing.
    ASSERT_EQ(count(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'point_credits_by_user'"), 1);
  }
  StartServer();
  EXPECT_EQ(Balance("token-a"), 100);
  EXPECT_EQ(Act("mission/complete", 20, "open")["data"]["code"], "approved");
  EXPECT_EQ(Act("mission/complete", 20, "open")["data"]["code"], "already_approved");
  EXPECT_EQ(Act("mission/complete", 20, "before-1")["data"]["code"], "already_approved");
  EXPECT_EQ(Balance("token-a"), 150);
  EXPECT_EQ(History(20, "", "approval").size(), 3u);
  // The three credits are worth 50 each, so paying 100 uses up two of them, at least one from
  // before the upgrade.
  json bought = Call("exchange/point", "token-a", {{"exchange_info_id", 1}, {"point", 100}});
  ASSERT_EQ(bought["data"].size(), 1u) << bought;
  EXPECT_EQ(Balance("token-a"), 50);
  // Closes the server's hold on the file, so that the checks below read what it left on disk.
  server_.reset();
  Database db;
  std::string error;
  ASSERT_TRUE(db.Open((dir_ / "points.db").string(), &error)) << error;
  EXPECT_EQ(count(db, "SELECT MAX(version) FROM schema_version"), SchemaMigrations::LatestVersion());
  EXPECT_EQ(count(db,
                  "SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                  "('occurrences_by_user', 'point_credits_by_user', 'point_credits_by_attempt')"),
            0);
  // The unspent rest in the table agrees with the balance that the server reported: 150 - 100 =
  // 50.
  EXPECT_EQ(count(db, "SELECT SUM(remaining) FROM point_credits WHERE user_id = 1"), 50);
}

}  // namespace
}  // namespace zorbel::server::testing
