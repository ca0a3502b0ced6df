// The point-system screens end to end: from the host scene to the setting
// menu, an exchange of two units, the codes in the gift-code list and the
// service's database, back to the host; then a failed request with the
// server stopped, and its retry once the server is back. Then the exchange
// screen behind the tests' fault proxy: an exchange whose answer is lost is
// written once and settled from the exchange history, three failed requests
// come back with one retry, and "戻る" can be tapped while a request is out.
//
// With ZORBEL_E2E_SCREENSHOTS=DIR the fault tests draw their frames and save
// what the player sees as DIR/screens-<case>.png.
#include <gtest/gtest.h>

#include <cstdlib>

#include "point_system_e2e.h"
#include "support/fault_proxy.h"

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

using kit::testing::Fault;
using kit::testing::FaultProxy;

const char* ScreenshotDir() { return std::getenv("ZORBEL_E2E_SCREENSHOTS"); }

// Every text on screen, one a line.
std::string Texts(GameProcess& game) {
  std::string all;
  for (const json& text : game.State().value("texts", json::array())) all += text.value("text", "") + "\n";
  return all;
}

// One player with 200 points, the game in the screens behind a fault proxy
// in front of zorbel-server.
struct ScreensFaultTest : ::testing::Test {
  void SetUp() override {
    fs::path seed = CopySeed(dir.path);
    json service = ReadJson(seed / "pointservice.json");
    EditSeed(service);
    WriteJson(seed / "pointservice.json", service);
    server = std::make_unique<ServerProcess>(dir.path / "server.db", seed);
    ASSERT_TRUE(server->Ready());
    proxy = std::make_unique<FaultProxy>(server->Port());
  }
  virtual void EditSeed(json&) {}
  // A player of their own, with 200 points (four prizes of 50, mission 201).
  std::unique_ptr<GameProcess> StartPlayer(const std::string& name) {
    const fs::path data = dir.path / name;
    fs::create_directories(data);
    EXPECT_TRUE(PointCtl(data, server->Url(), {"UserRegister"}));
    for (int i = 0; i < 4; ++i) {
      const std::string attempt = name + "-grant-" + std::to_string(i);
      EXPECT_TRUE(PointCtl(data, server->Url(), {"MissionAction", "--mission-id", "201", "--option-data", attempt}));
      EXPECT_TRUE(PointCtl(data, server->Url(), {"MissionComplete", "--mission-id", "201", "--option-data", attempt}));
    }
    auto game = std::make_unique<GameProcess>(data, proxy->Url("/"),
                                              std::vector<std::string>{"--start-scene", "PointScreensHost"},
                                              ScreenshotDir() != nullptr);
    EXPECT_TRUE(OnScreen(*game, "SettingMenu"));
    user = Screens(*game)["user_id"].get<std::string>();
    return game;
  }
  bool OpenExchange(GameProcess& game, int point) {
    if (!game.Click("SettingMenuExchangeButton")) return false;
    return game.WaitFor([point](const json& s) {
      const json& sc = s["screens"];
      return sc["scene"] == "Exchange" && sc["point"] == point && !sc["loading"].get<bool>();
    });
  }
  // One unit of Amazon: the panel, "+" once, "交換する".
  bool TapExchangeOfOne(GameProcess& game) {
    if (!game.Click("ExchangeAmazonButton")) return false;
    game.Step(3);
    if (!game.Click("ExchangePlusButton")) return false;
    game.Step(3);
    return game.Click("ExchangeButton");
  }
  int Exchanges() const { return server->Count("SELECT COUNT(*) FROM exchanges WHERE user_id = " + user); }
  int Balance() const {
    return server->Count("SELECT COALESCE(SUM(remaining), 0) FROM point_credits WHERE user_id = " + user);
  }
  void Shot(GameProcess& game, const std::string& name) {
    if (const char* shots = ScreenshotDir())
      game.Send({{"cmd", "screenshot"}, {"path", (fs::path(shots) / ("screens-" + name + ".png")).string()}});
  }

  TestDir dir;
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<FaultProxy> proxy;
  std::string user;
};

// One tap on "交換する" whose answer is lost: one exchange in the database,
// its points spent once, and the player told what came of it; the next
// exchange goes through.
TEST_F(ScreensFaultTest, ALostExchangeAnswerIsSettledFromTheHistoryAndWrittenOnce) {
  const std::string exchange = "/api/exchange/point", history = "/api/exchange/history";
  struct Case {
    const char* name;
    bool keep_alive;
    Fault fault;          // on the exchange
    bool history_fails;   // the settlement's read fails once: "リトライ"
    bool written;
  };
  const Case cases[] = {
      {"kept_alive_drop", true, Fault::Drop, false, true},
      {"drop_then_retry", false, Fault::Drop, true, true},
      {"refused_then_retry", false, Fault::Refuse, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = StartPlayer(c.name);
    ASSERT_TRUE(OpenExchange(*game, 200));
    proxy->SetKeepAlive(c.keep_alive);
    proxy->Inject(exchange, c.fault, 1);
    const int histories = proxy->Requests(history), sent = proxy->Requests(exchange);
    ASSERT_TRUE(TapExchangeOfOne(*game));
    if (c.history_fails) {
      // The history before the exchange has been asked for: the one after
      // the loss fails.
      ASSERT_TRUE(game->StepUntil([&](const json&) { return proxy->Requests(history) > histories; }, 600, 1));
      proxy->Inject(history, Fault::Refuse, 1);
      ASSERT_TRUE(game->WaitFor([](const json& s) { return s["screens"]["error_popup"] == "retry"; }));
      game->Step(30);
      Shot(*game, std::string(c.name) + "-error");
      ASSERT_TRUE(game->Click("NetworkErrorRetryButton"));
    }
    const std::string told = c.written ? "ギフトコード DEV-AMZ-" : "交換は完了していません（ポイントは使われていません）。";
    ASSERT_TRUE(game->WaitFor([&](const json&) { return Texts(*game).find(told) != std::string::npos; }))
        << Texts(*game);
    const int point = c.written ? 100 : 200;
    EXPECT_TRUE(game->WaitFor([point](const json& s) {
      return s["screens"]["point"] == point && !s["screens"]["loading"].get<bool>();
    })) << "the balance shown is not the server's";
    game->Step(30);
    Shot(*game, c.name);
    EXPECT_EQ(Exchanges(), c.written ? 1 : 0);
    EXPECT_EQ(Balance(), point);
    EXPECT_EQ(proxy->Requests(exchange), sent + 1) << "the exchange was sent again";
    EXPECT_EQ(Screens(*game)["error_popup"], "hidden");

    // The player's next step: another exchange goes through.
    proxy->SetKeepAlive(false);
    ASSERT_TRUE(game->Click("ExchangeMessageCloseButton"));
    game->Step(5);
    ASSERT_TRUE(TapExchangeOfOne(*game));
    EXPECT_TRUE(game->WaitFor([point](const json& s) {
      return s["screens"]["point"] == point - 100 && !s["screens"]["loading"].get<bool>();
    }));
    EXPECT_EQ(Exchanges(), c.written ? 2 : 1);
    EXPECT_EQ(Balance(), point - 100);
    EXPECT_EQ(game->Quit(), 0);
  }
}

// The development Amazon offer costs 150 points a unit of face value 100:
// the screen's exchange of one unit (100 points) is refused (41).
struct ScreensRefusalTest : ScreensFaultTest {
  void EditSeed(json& service) override {
    for (json& app : service["apps"])
      for (json& offer : app["exchange_offers"])
        if (offer["exchange_info_id"] == 4) offer["point_cost"] = 150;
  }
};

// A refusal of the exchange is the exchange's own news: told in its message,
// nothing spent, and the screen goes on.
TEST_F(ScreensRefusalTest, ARefusedExchangeIsToldAndTheScreenGoesOn) {
  auto game = StartPlayer("refused");
  ASSERT_TRUE(OpenExchange(*game, 200));
  ASSERT_TRUE(TapExchangeOfOne(*game));
  ASSERT_TRUE(game->WaitFor([&](const json&) {
    return Texts(*game).find("交換の内容が正しくないため、交換できませんでした。") != std::string::npos;
  })) << Texts(*game);
  EXPECT_TRUE(game->WaitFor([](const json& s) {
    return s["screens"]["point"] == 200 && !s["screens"]["loading"].get<bool>() && s["screens"]["error_popup"] == "hidden";
  }));
  game->Step(30);
  Shot(*game, "exchange-refused");
  EXPECT_EQ(Exchanges(), 0);
  ASSERT_TRUE(game->Click("ExchangeMessageCloseButton"));
  game->Step(5);
  ASSERT_TRUE(game->Click("BackButton"));
  EXPECT_TRUE(OnScreen(*game, "SettingMenu"));
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ScreensFaultTest, ThreeFailedDetailsComeBackWithOneRetryAndBackCanAlwaysBeTapped) {
  const std::string detail = "/api/exchange_info/detail";
  auto game = StartPlayer("details");
  proxy->Inject(detail, Fault::Refuse, 3);
  ASSERT_TRUE(game->Click("SettingMenuExchangeButton"));
  ASSERT_TRUE(game->WaitFor([&](const json& s) {
    return s["screens"]["error_popup"] == "retry" && proxy->Spoiled(detail) == 3;
  }));
  game->Step(30);
  Shot(*game, "details-error");
  EXPECT_TRUE(Screens(*game)["loading"].get<bool>());
  ASSERT_TRUE(game->Click("NetworkErrorRetryButton"));
  ASSERT_TRUE(game->WaitFor([](const json& s) {
    const json& sc = s["screens"];
    return sc["scene"] == "Exchange" && sc["point"] == 200 && !sc["loading"].get<bool>() &&
           sc["error_popup"] == "hidden";
  }));
  EXPECT_NE(Texts(*game).find("Amazonギフトカード"), std::string::npos) << Texts(*game);
  EXPECT_EQ(proxy->Requests(detail), 6);

  // (A click is a tap at the node's centre, through the hit testing.) While
  // the error popup offers its retry, "戻る" leaves the screen, and the popup
  // goes with it.
  ASSERT_TRUE(game->Click("BackButton"));
  ASSERT_TRUE(OnScreen(*game, "SettingMenu"));
  proxy->Inject(detail, Fault::Refuse, 3);
  ASSERT_TRUE(game->Click("SettingMenuExchangeButton"));
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["screens"]["error_popup"] == "retry"; }));
  ASSERT_TRUE(game->Click("BackButton"));
  ASSERT_TRUE(game->WaitFor([](const json& s) {
    const json& sc = s["screens"];
    return sc["scene"] == "SettingMenu" && sc["error_popup"] == "hidden" && !sc["loading"].get<bool>();
  }));

  // While the answers are held back (the loading indicator is up): "戻る" too.
  proxy->Inject(detail, Fault::Hold);
  ASSERT_TRUE(game->Click("SettingMenuExchangeButton"));
  ASSERT_TRUE(game->WaitFor([&](const json& s) {
    return s["screens"]["scene"] == "Exchange" && s["screens"]["loading"].get<bool>() && proxy->Requests(detail) >= 9;
  }));
  game->Step(30);
  Shot(*game, "details-held");
  ASSERT_TRUE(game->Click("BackButton"));
  EXPECT_TRUE(game->WaitFor([](const json& s) {
    const json& sc = s["screens"];
    return sc["scene"] == "SettingMenu" && !sc["loading"].get<bool>();
  })) << Screens(*game).dump();
  proxy->ClearAll();
  EXPECT_EQ(game->Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
