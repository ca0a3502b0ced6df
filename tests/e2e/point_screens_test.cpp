// The point-system screens end to end: from the host scene to the setting
// menu, an exchange of two units, the codes in the gift-code list and the
// service's database, back to the host; then a failed request with the
// server stopped, and its retry once the server is back.
#include <gtest/gtest.h>

#include "point_system_e2e.h"

namespace zorbel::e2e {
namespace {

// zorbel-server on a port that stays the same across a stop and a start.
class RestartableServer {
 public:
  RestartableServer(fs::path db, fs::path seed) : db_(std::move(db)), seed_(std::move(seed)) { Start("0"); }
  bool Start(const std::string& port) {
    proc_ = std::make_unique<kit::testing::ChildProcess>(std::vector<std::string>{
        ZORBEL_SERVER_EXE, "--listen", "127.0.0.1:" + port, "--db", db_.string(), "--seed", seed_.string(), "--quiet"});
    auto line = proc_->ReadLine(10000);
    if (!line) return false;
    port_ = line->substr(line->rfind(':') + 1);
    return true;
  }
  void Stop() { proc_.reset(); }
  bool Restart() { return Start(port_); }
  std::string Url() const { return "http://127.0.0.1:" + port_ + "/"; }
  int Count(const std::string& sql) const {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(db_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        count = sqlite3_column_int(stmt, 0);
      }
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
  }

 private:
  fs::path db_, seed_;
  std::string port_;
  std::unique_ptr<kit::testing::ChildProcess> proc_;
};

// pointctl on the game's key-value store: the same client token, so the same account.
bool PointCtl(const fs::path& dataDir, const std::string& url, std::vector<std::string> args) {
  std::vector<std::string> argv = {ZORBEL_POINTCTL_EXE, "--server-url", url, "--data-dir", dataDir.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  kit::testing::ChildProcess proc(argv);
  while (proc.ReadLine(10000)) {
  }
  return proc.Wait() == 0;
}

json Screens(GameProcess& game) { return game.State().value("screens", json()); }

bool OnScreen(GameProcess& game, const std::string& scene) {
  return game.WaitFor([&](const json& s) {
    const json& screens = s.value("screens", json());
    return screens.is_object() && screens["scene"] == scene && !screens["loading"].get<bool>();
  });
}

TEST(PointScreensE2e, HostMenuExchangeGiftCodesAndBackThenRetryAfterTheServerReturns) {
  TestDir dir;
  RestartableServer server(dir.path / "server.db", CopySeed(dir.path));
  const fs::path data = dir.path / "game";
  fs::create_directories(data);
  // 200 points for the account: four prizes of 50 (mission 201).
  ASSERT_TRUE(PointCtl(data, server.Url(), {"UserRegister"}));
  for (int i = 0; i < 4; ++i) {
    const std::string attempt = "e2e-grant-" + std::to_string(i);
    ASSERT_TRUE(PointCtl(data, server.Url(), {"MissionAction", "--mission-id", "201", "--option-data", attempt}));
    ASSERT_TRUE(PointCtl(data, server.Url(), {"MissionComplete", "--mission-id", "201", "--option-data", attempt}));
  }

  GameProcess game(data, server.Url(), {"--start-scene", "PointScreensHost"});
  ASSERT_TRUE(OnScreen(game, "SettingMenu"));
  json screens = Screens(game);
  EXPECT_EQ(screens["stack"], json::array({"SettingMenu"}));
  EXPECT_EQ(screens["user_id"], "1");  // the account pointctl registered

  ASSERT_TRUE(game.Click("SettingMenuExchangeButton"));
  ASSERT_TRUE(game.WaitFor([](const json& s) {
    const json& sc = s["screens"];
    return sc["scene"] == "Exchange" && sc["point"] == 200 && !sc["loading"].get<bool>();
  }));
  ASSERT_TRUE(game.Click("ExchangeAmazonButton"));
  game.Step(3);
  for (int i = 0; i < 4; ++i) {  // the balance pays for two
    ASSERT_TRUE(game.Click("ExchangePlusButton"));
    game.Step(3);
  }
  ASSERT_TRUE(game.Click("ExchangeButton"));
  ASSERT_TRUE(game.WaitFor([](const json& s) {
    const json& sc = s["screens"];
    return sc["point"] == 0 && !sc["loading"].get<bool>();
  }));
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM exchanges WHERE user_id = 1"), 2);
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM gift_codes WHERE exchange_id IS NOT NULL"), 2);
  ASSERT_TRUE(game.Click("ExchangeMessageCloseButton"));
  game.Step(3);

  ASSERT_TRUE(game.Click("ExchangeGiftCodeButton"));
  ASSERT_TRUE(OnScreen(game, "GiftCode"));
  ASSERT_TRUE(game.WaitFor([&](const json&) { return game.NodesStartingWith("GiftCodeCopyButton_").size() == 2; }));
  ASSERT_TRUE(game.Click("GiftCodeCopyButton_1"));
  game.Step(3);
  EXPECT_FALSE(game.Node("GiftCodeCopiedCloseButton").is_null());
  ASSERT_TRUE(game.Click("GiftCodeCopiedCloseButton"));
  game.Step(3);

  // Back through the stack to the host.
  for (const char* expected : {"Exchange", "SettingMenu", "PointScreensHost"}) {
    ASSERT_TRUE(game.Click("BackButton"));
    ASSERT_TRUE(OnScreen(game, expected)) << expected;
  }
  EXPECT_EQ(Screens(game)["stack"], json::array());

  // Into the menu again; the point history fails while the server is down.
  ASSERT_TRUE(game.Click("PointScreensOpenButton"));
  ASSERT_TRUE(OnScreen(game, "SettingMenu"));
  server.Stop();
  ASSERT_TRUE(game.Click("SettingMenuPointHistoryButton"));
  ASSERT_TRUE(game.WaitFor([](const json& s) { return s["screens"]["error_popup"] == "retry"; }));
  EXPECT_TRUE(Screens(game)["loading"].get<bool>());
  ASSERT_TRUE(server.Restart());
  ASSERT_TRUE(game.Click("NetworkErrorRetryButton"));
  ASSERT_TRUE(game.WaitFor([](const json& s) {
    const json& sc = s["screens"];
    return sc["scene"] == "PointHistory" && sc["error_popup"] == "hidden" && !sc["loading"].get<bool>();
  }));
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
