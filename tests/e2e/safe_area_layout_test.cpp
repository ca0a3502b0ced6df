// The interface in phone, tablet and desktop windows, with and without a
// simulated notch and home bar: on every screen the player can reach (the
// puzzle, its item window and popups, the point menu and its screens, the
// slot, the adverts) each interactive node lies inside the safe area (within
// the portrait column of a wide window) and is a thumb's size, 88 canvas
// units on its short side; while the change and the fan move the balls every
// ball centre stays inside the box. scripts/screenshot-tour runs the same
// walk with screenshots for a person to look at.
#include <gtest/gtest.h>

#include "layout_tour.h"

namespace zorbel::e2e {
namespace {

const std::vector<TourWindow>& Windows() {
  static const std::vector<TourWindow> windows = {
      {"540x960", 540, 960, std::nullopt},     {"540x960_notch", 540, 960, kit::Rect{0, 60, 540, 860}},
      {"1080x2400", 1080, 2400, std::nullopt}, {"1080x2400_notch", 1080, 2400, kit::Rect{0, 90, 1080, 2250}},
      {"720x1280", 720, 1280, std::nullopt},   {"720x1280_notch", 720, 1280, kit::Rect{0, 80, 720, 1150}},
      {"768x1024", 768, 1024, std::nullopt},   {"768x1024_notch", 768, 1024, kit::Rect{0, 40, 768, 960}},
      {"1280x720", 1280, 720, std::nullopt},   {"1280x720_notch", 1280, 720, kit::Rect{90, 0, 1100, 690}},
  };
  return windows;
}

// A stored board: the first two slots of the bottom row hold `pair`, the
// others `rest`, so that one drag merges the pair into `pair` + 1.
void StoreBoardWithAPair(const fs::path& data, int pair, int rest) {
  json target = json::array();
  auto slots = BoardSlots();
  for (std::size_t i = 0; i < slots.size(); ++i)
    target.push_back({{"Level", i < 2 ? pair : rest},
                      {"WorldPosition", {{"x", slots[i].first}, {"y", slots[i].second}, {"z", 0.0}}}});
  kit::testing::ChildProcess prefs({ZORBEL_EXE, "prefs", "set", "BallSaveData", json{{"target", target}}.dump(),
                                    "--type", "string", "--data-dir", data.string()});
  ASSERT_EQ(prefs.Wait(), 0);
}

void Tap(GameProcess& game, const json& ball) {
  for (const char* action : {"down", "up"}) {
    game.Send({{"cmd", "pointer"}, {"action", action}, {"x", ball["screen_x"]}, {"y", ball["screen_y"]}});
    game.Step(1);
  }
}

// Opens a popup with `open`, stops at it once it has grown, closes it with `close`.
void VisitPopup(GameProcess& game, Tour& tour, const std::string& stop, const std::string& open,
                const std::string& close) {
  ASSERT_TRUE(ClickWhenShown(game, open)) << tour.At(stop) << "\n" << NodeTexts(game);
  game.Step(45);
  tour.Stop(stop);
  ASSERT_TRUE(ClickWhenShown(game, close)) << tour.At(stop) << "\n" << NodeTexts(game);
  game.Step(40);
}

// Opens the point menu: the side tab slides out on a tap at rest and opens
// the menu on a tap when out (it may still be out from the last visit).
void OpenMenu(GameProcess& game) {
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_TRUE(ClickWhenShown(game, "PointMenuButton"));
    if (game.StepUntil([&](const json&) { return !game.Node("PointMenuCloseButton").is_null(); }, 40)) break;
  }
  game.Step(40);
}

// Closes whatever result popup a request left open.
void CloseLeftovers(GameProcess& game) {
  for (const char* close : {"PointChangePopupCloseButton", "ExchangeMessageCloseButton", "GiftCodeListCloseButton",
                            "PointHistoryListCloseButton", "GuideLinePopupCloseButton", "MissionPopupCloseButton"}) {
    if (game.Node(close).is_null()) continue;
    game.Click(close);
    game.Step(40);
  }
}

class SafeAreaLayout : public ::testing::TestWithParam<TourWindow> {
 protected:
  bool Render() const { return !ScreenshotRoot().empty(); }
  std::vector<std::string> Args(std::vector<std::string> more = {}) const {
    std::vector<std::string> args = GetParam().Args();
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  TestDir dir;
};

// The whole game against a local server: the puzzle with its tutorial
// finger, the settings and the item shops, a chain and its praise, each
// item in use, the point menu and every screen it opens, and the slot.
TEST_P(SafeAreaLayout, EveryScreenOfTheGameKeepsItsControlsInsideTheSafeArea) {
  ServerProcess server(dir.path / "server.sqlite", CopySeed(dir.path));
  ASSERT_TRUE(server.Ready());
  StoreBoardWithARunOfSix(dir.path / "data");
  GameProcess game(dir.path / "data", server.Url(), Args(), Render());
  Tour tour(GetParam(), game, "game");
  ASSERT_TRUE(game.ReachMain());
  game.Step(150);
  tour.Stop("main-tutorial-finger");

  VisitPopup(game, tour, "settings", "SettingsButton", "SettingsCloseButton");
  for (const char* item : {"Hammer", "Heart", "Change"})
    VisitPopup(game, tour, std::string("item-shop-") + item, std::string(item) + "ShopButton", "ItemShopCloseButton");

  // A rewarded video from the shop, closed before its reward.
  ASSERT_TRUE(ClickWhenShown(game, "HammerShopButton"));
  ASSERT_TRUE(ClickWhenShown(game, "ItemShopRewardButton"));
  ASSERT_TRUE(game.WaitFor([](const json& s) { return s["ads"]["fullscreen"] == "rewarded"; })) << NodeTexts(game);
  game.Step(30);
  tour.Stop("rewarded-video");
  ASSERT_TRUE(ClickWhenShown(game, "AdCloseButton"));
  game.WaitFor([](const json& s) { return !s["ads"]["fullscreen_waiting"].get<bool>(); });
  game.Step(40);
  if (!game.Node("ItemShopCloseButton").is_null()) {
    ASSERT_TRUE(ClickWhenShown(game, "ItemShopCloseButton"));
  }
  game.Step(40);

  // A chain held, then let go: it merges and earns praise.
  std::vector<json> run = HoldTheRunOfSix(game, game.Settled());
  tour.Shot("chain");
  game.Send({{"cmd", "pointer"}, {"action", "up"}, {"x", run[5]["screen_x"]}, {"y", run[5]["screen_y"]}});
  game.Step(90);
  tour.Shot("praise");
  game.Step(40);
  tour.Shot("praise-later");
  // The lesson on the level rule that follows the first chain, read and closed.
  if (ClickWhenShown(game, "LevelRuleCloseButton", 30)) game.Step(30);
  json state = game.Settled();
  game.Step(60);
  tour.Stop("mission-cleared");

  // Each item: its window, then its effect on the board.
  const json balls = state["puzzle"]["balls"];
  ASSERT_GE(balls.size(), 40u);
  for (const auto& [item, ball] : {std::pair<const char*, int>{"Hammer", 30}, {"Heart", 20}}) {
    ASSERT_TRUE(game.Click(std::string(item) + "Button"));
    game.Step(25);
    tour.Stop(std::string("item-window-") + item);
    Tap(game, balls[ball]);
    game.Step(40);
    tour.Shot(std::string("effect-") + item);
    state = game.Settled();
    game.Step(60);  // the item window slides away
  }
  {
    const json now = state["puzzle"]["balls"];
    ASSERT_TRUE(game.Click("ChangeButton"));
    game.Step(25);
    tour.Stop("item-window-Change");
    Tap(game, now[10]);
    Tap(game, now[25]);
    tour.EveryBallInsideTheBox("effect-Change", 200, 80);
    game.Settled();
    game.Step(60);
  }
  ASSERT_TRUE(game.Click("FanButton"));
  tour.EveryBallInsideTheBox("effect-Fan", 160, 25);
  game.Settled();
  tour.Stop("after-items");

  // The point menu and what it opens.
  OpenMenu(game);
  tour.Stop("point-menu");
  ASSERT_TRUE(ClickWhenShown(game, "MissionOpenButton"));
  game.Step(60);
  tour.Stop("mission-list");
  ASSERT_TRUE(ClickWhenShown(game, "LoadSlotSceneButton")) << NodeTexts(game);
  game.WaitFor([&](const json&) { return !game.Node("SlotStartButton").is_null(); });
  game.Step(40);
  tour.Stop("slot");
  // A play: the first one always wins, and its prize popup alone takes taps.
  auto phase = [](const json& s) { return s["slot"].is_object() ? s["slot"].value("phase", "") : ""; };
  ASSERT_TRUE(ClickWhenShown(game, "SlotStartButton", 60));
  ASSERT_TRUE(game.StepUntil([&](const json& s) { return phase(s) == "WaitTapLever"; }, 120));
  ASSERT_TRUE(ClickWhenShown(game, "SlotLeverButton", 30));
  ASSERT_TRUE(game.WaitFor([&](const json& s) { return phase(s) == "ShowResultPopup"; }));
  game.Step(50);
  tour.Stop("slot-prize");
  EXPECT_TRUE(game.Node("SlotCloseButton").is_null()) << "the slot's close is live over its prize popup";
  ASSERT_TRUE(ClickWhenShown(game, "SlotResultCloseButton", 60));
  game.Step(40);
  ASSERT_TRUE(ClickWhenShown(game, "SlotCloseButton"));
  game.WaitFor([](const json& s) { return s.value("scenes", json::array()) == json::array({"Main"}); });
  game.Step(60);
  tour.Stop("back-from-slot");
  EXPECT_TRUE(game.Node("PointGetCloseButton").is_null()) << "the slot's prize announced again on the board";
  CloseLeftovers(game);
  for (const auto& menu :
       {std::pair<const char*, const char*>{"ExchangeOpenButton", "PointChangePopupCloseButton"},
        {"GiftCodeOpenButton", "GiftCodeListCloseButton"},
        {"PointHistoryOpenButton", "PointHistoryListCloseButton"},
        {"GuideLineOpenButton", "GuideLinePopupCloseButton"}}) {
    // Plain names, not a structured binding: the lambdas below capture them.
    const char* entry = menu.first;
    const char* close = menu.second;
    OpenMenu(game);
    ASSERT_TRUE(ClickWhenShown(game, entry)) << NodeTexts(game);
    ASSERT_TRUE(game.StepUntil([&](const json&) { return !game.Node(close).is_null(); }, 300)) << NodeTexts(game);
    game.Step(60);
    tour.Stop(std::string("menu-") + entry);
    // A list may still be waiting for the server's answer (frames without
    // drawing run far ahead of it): closed again until it stays closed.
    for (int attempt = 0; attempt < 3 && !game.Node(close).is_null(); ++attempt) {
      ASSERT_TRUE(ClickWhenShown(game, close));
      game.WaitFor([&](const json&) { return game.Node(close).is_null(); }, std::chrono::seconds(5));
      game.Step(40);
    }
    EXPECT_TRUE(game.Node(close).is_null()) << tour.At(entry);
  }
  EXPECT_EQ(game.Quit(), 0);
}

// The popups of big balls, from stored boards: the level raise (a merge to
// 13), the big-ball reward (a merge six levels above the lowest, once the
// adverts' popup time has passed) and the max ball (a merge to the limit).
TEST_P(SafeAreaLayout, BigBallPopupsKeepTheirControlsInsideTheSafeArea) {
  struct Board {
    const char* run;
    int pair, rest;
    // With the point system and adverts of a local server whose sheet
    // allows a popup at once (the big-ball popup waits for the adverts'
    // popup time and brings the rectangle advert).
    bool withServer;
  };
  for (const Board& b :
       {Board{"level-raise", 12, 8, false}, Board{"big-ball", 5, 2, true}, Board{"max-ball", 48, 8, false}}) {
    const fs::path data = dir.path / b.run;
    StoreBoardWithAPair(data / "game", b.pair, b.rest);
    std::unique_ptr<ServerProcess> server;
    std::string url = "http://127.0.0.1:9/";
    std::vector<std::string> argv = {"--start-scene", "Main"};
    if (b.withServer) {
      fs::path seed = CopySeed(data);
      UpdateSettingsSheets(seed, {{"popup_firsttime_d0", 0}, {"popup_time_d0", 0}, {"show_nothanks_time", 0.5}});
      server = std::make_unique<ServerProcess>(data / "server.sqlite", seed);
      ASSERT_TRUE(server->Ready());
      url = server->Url();
      argv.clear();
    }
    GameProcess game(data / "game", url, Args(argv), Render());
    Tour tour(GetParam(), game, b.run);
    if (b.withServer) {
      ASSERT_TRUE(game.ReachMain());
    }
    game.Step(120);
    json state = game.Settled();
    auto slots = BoardSlots();
    game.Drag(BallNear(state, slots[0]), BallNear(state, slots[1]));
    std::vector<std::string> seen;
    for (int frames = 0; frames < 900 && seen.size() < 4; frames += 10) {
      game.Step(10);
      for (const char* close : {"LevelRaiseCloseButton", "BigBallCloseButton", "MaxBallCloseButton"}) {
        if (game.Node(close).is_null()) continue;
        game.Step(45);
        tour.Stop(close);
        seen.push_back(close);
        game.Click(close);
        game.Step(40);
      }
    }
    EXPECT_FALSE(seen.empty()) << "no popup after the merge of " << b.run;
    EXPECT_EQ(game.Quit(), 0);
  }
}

// A trap over the big-ball popup, with every advert view it can meet: in
// Japanese the rectangle in its middle; in another language the popup's
// rectangle left at the bottom with the footer banner. The trap's close
// lies clear of every advert view and closes the trap at a tap.
TEST_P(SafeAreaLayout, TheTrapsCloseStaysClearOfEveryAdvert) {
  for (const char* language : {"ja", "en"}) {
    const fs::path data = dir.path / (std::string("trap-") + language);
    StoreBoardWithAPair(data / "game", 5, 2);
    fs::path seed = CopySeed(data);
    UpdateSettingsSheets(seed, {{"popup_firsttime_d0", 0}, {"popup_time_d0", 0}, {"f_trap_popup", 1}});
    ServerProcess server(data / "server.sqlite", seed);
    ASSERT_TRUE(server.Ready());
    GameProcess game(data / "game", server.Url(), Args({"--language", language}), Render());
    Tour tour(GetParam(), game, std::string("trap-") + language);
    ASSERT_TRUE(game.ReachMain());
    game.Step(120);
    json state = game.Settled();
    auto slots = BoardSlots();
    game.Drag(BallNear(state, slots[0]), BallNear(state, slots[1]));
    ASSERT_TRUE(game.StepUntil([](const json& s) { return s["ads"]["trap"]["shown"].get<bool>(); }, 900))
        << tour.At("trap");
    game.Step(45);
    const json ads = game.State()["ads"];
    const bool japanese = std::string(language) == "ja";
    EXPECT_TRUE(ads["rectangle"]["shown"].get<bool>()) << tour.At("trap");
    EXPECT_EQ(ads["rectangle"]["position"], japanese ? "centered" : "bottom_center") << tour.At("trap");
    EXPECT_EQ(ads["banner"], !japanese) << tour.At("trap");
    tour.Stop("trap");
    const json close = game.Node("TrapCloseButton");
    ASSERT_FALSE(close.is_null()) << tour.At("trap");
    for (const json& ad : game.NodesStartingWith("Ad")) {
      const bool apart = close["x"].get<double>() >= ad["x"].get<double>() + ad["w"].get<double>() ||
                         ad["x"].get<double>() >= close["x"].get<double>() + close["w"].get<double>() ||
                         close["y"].get<double>() >= ad["y"].get<double>() + ad["h"].get<double>() ||
                         ad["y"].get<double>() >= close["y"].get<double>() + close["h"].get<double>();
      EXPECT_TRUE(apart) << ad["name"] << " covers the trap's close " << tour.At("trap");
    }
    ASSERT_TRUE(game.Click("TrapCloseButton"));
    EXPECT_TRUE(game.StepUntil([](const json& s) { return !s["ads"]["trap"]["shown"].get<bool>(); }, 30))
        << "a tap on the close closes the trap " << tour.At("trap");
    EXPECT_EQ(game.Quit(), 0);
  }
}

// The board at rest after 200 merges of autoplay (played without drawing,
// then shown again from its save).
TEST_P(SafeAreaLayout, TheBoardAfterTwoHundredMergesOfAutoplay) {
  const fs::path data = dir.path / "autoplay";
  {
    GameProcess game(data, "http://127.0.0.1:9/", Args({"--start-scene", "Main", "--autoplay"}));
    ASSERT_TRUE(game.StepUntil(
        [](const json& s) {
          return s.value("puzzle", json::object()).value("autoplay", json::object()).value("merges", 0) >= 200;
        },
        60000, 600));
    game.Settled();
    EXPECT_EQ(game.Quit(), 0);
  }
  GameProcess game(data, "http://127.0.0.1:9/", Args({"--start-scene", "Main"}), Render());
  Tour tour(GetParam(), game, "autoplay");
  game.Step(120);
  json state = game.Settled();
  for (const json& ball : state["puzzle"]["balls"]) EXPECT_TRUE(ball["inside"].get<bool>()) << ball.dump();
  tour.Stop("after-200-merges");
  EXPECT_EQ(game.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, SafeAreaLayout, ::testing::ValuesIn(Windows()),
                         [](const ::testing::TestParamInfo<TourWindow>& window) { return window.param.name; });

}  // namespace
}  // namespace zorbel::e2e
