#include <string>

#include "point_system_player.h"

namespace zorbel::e2e {
namespace {

constexpr const char* kLongConsent =
    "%D_NAME%は、お客さまに合った広告の表示と、ゲームの遊ばれ方の計測のためにデータを利用します。"
    "・利用規約：%T_LINK%\n・プライバシーポリシー：%P_LINK%\n"
    "※詳しくはhttps://example.com/zorbel/privacy/tracking-and-advertising-partnersをご覧ください。同意しますか？";
constexpr const char* kLongMissionName =
    "はじめてボールを合体させて、ミッションをクリアしよう！（ポイントは最大100ptまで、毎日もらえます）";

// Every visible text as laid out now: no line is wider than its node's box.
void ExpectEveryTextInsideItsBox(GameProcess& game, const std::string& where) {
  json texts = game.State().value("texts", json::array());
  EXPECT_FALSE(texts.empty()) << where;
  for (const json& t : texts) {
    EXPECT_LE(t["line_width"].get<double>(), t["w"].get<double>() + 0.5)
        << where << ": " << t["name"] << " \"" << t["text"].get<std::string>() << "\" in " << t["lines"] << " lines";
  }
}

// The consent dialog with a long message, the puzzle and the popups a player
// opens from it, with a mission whose name is long: each text stays inside
// the width of its box.
TEST(TextFit, NoTextNodeIsWiderThanItsBox) {
  TestDir dir;
  fs::path seed = CopySeed(dir.path);
  json region = ReadJson(seed / "region.json");
  region["default"]["message"] = kLongConsent;
  WriteJson(seed / "region.json", region);
  const fs::path sheet = DataHostFile(seed, "mission_prd_and_1.0.0.json");
  json missions = ReadJson(sheet);
  missions["MissionList"][0]["DisplayText"] = kLongMissionName;
  WriteJson(sheet, missions);
  ServerProcess server(dir.path / "server.sqlite", seed);
  ASSERT_TRUE(server.Ready());
  GameProcess game(dir.path / "data", server.Url(), {"--language", "ja"});

  ASSERT_TRUE(game.WaitFor([](const json& s) { return s["consent"].value("dialog_open", false); }));
  game.Step(60);
  ExpectEveryTextInsideItsBox(game, "consent dialog");
  int consentLines = 0;
  const json dialog = game.State();
  for (const json& t : dialog["texts"]) {
    if (t["name"] != "ConsentMessage") continue;
    consentLines = t["lines"];
    EXPECT_EQ(t["text"].get<std::string>().find("利用規約："), std::string::npos)
        << "the addresses the link buttons open are not spelled out above them";
  }
  EXPECT_GE(consentLines, 3) << "the message wraps (two lines of its own)";
  ASSERT_TRUE(game.Click("ConsentAgreeButton"));

  ASSERT_TRUE(game.ReachMain());
  game.Step(120);
  ExpectEveryTextInsideItsBox(game, "Main");

  for (const auto& [opener, closer] : {std::pair<const char*, const char*>{"SettingsButton", "SettingsCloseButton"},
                                       {"HammerShopButton", "ItemShopCloseButton"}}) {
    ASSERT_TRUE(ClickWhenShown(game, opener)) << NodeTexts(game);
    game.Step(40);
    ExpectEveryTextInsideItsBox(game, opener);
    ASSERT_TRUE(ClickWhenShown(game, closer)) << NodeTexts(game);
    game.Step(60);
  }
  // The side button slides out on the first tap and opens the menu on the second.
  for (int tap = 0; tap < 2 && game.Node("MissionOpenButton").is_null(); ++tap) {
    ASSERT_TRUE(ClickWhenShown(game, "PointMenuButton")) << NodeTexts(game);
    game.Step(30);
  }
  game.Step(40);
  ExpectEveryTextInsideItsBox(game, "point menu");
  ASSERT_TRUE(ClickWhenShown(game, "MissionOpenButton")) << NodeTexts(game);
  game.Step(60);
  ExpectEveryTextInsideItsBox(game, "mission list");
  bool longNameShown = false;
  const json list = game.State();
  for (const json& t : list["texts"]) longNameShown |= t["text"] == kLongMissionName;
  EXPECT_TRUE(longNameShown);
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
