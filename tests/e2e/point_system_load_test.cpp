// The "Load" scene against zorbel-server when the data host lacks the
// mission sheet: the error screen names the reason, and its retry starts
// the whole start-up again, which goes through once the sheet is there.
#include "point_system_e2e.h"

namespace zorbel::e2e {
namespace {

TEST(PointSystemLoad, MissingMissionSheetShowsTheErrorAndRetryRecovers) {
  TestDir dir;
  fs::path seed = CopySeed(dir.path);
  const fs::path sheet = DataHostFile(seed, "mission_prd_and_1.0.0.json");
  const fs::path away = dir.path / "mission_sheet.json";
  fs::rename(sheet, away);
  ServerProcess server(dir.path / "server.db", seed);
  ASSERT_TRUE(server.Ready());

  GameProcess game(dir.path / "game", server.Url());
  json failed;
  ASSERT_TRUE(game.WaitFor([&](const json& s) {
    failed = s;
    return s.contains("load") && s["load"]["status"] == "failed";
  }));
  EXPECT_EQ(failed["load"]["error"], "ミッション情報を取得できませんでした。");
  EXPECT_EQ(failed["scenes"], json::array({"Load"}));
  json retry = game.Node("LoadRetryButton");
  ASSERT_FALSE(retry.is_null());
  EXPECT_EQ(retry["text"], "リトライ");

  // The sheet is published; the retry builds a new point system and gets through.
  fs::rename(away, sheet);
  ASSERT_TRUE(game.Click("LoadRetryButton"));
  game.Step(2);
  EXPECT_EQ(game.State()["load"]["status"], "loading");
  ASSERT_TRUE(game.ReachMain());
  json state = game.State();
  EXPECT_TRUE(state["point_system_ready"].get<bool>());
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM users"), 1) << "the retry registers the same player";
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
