/*
 * Checks what the board writes under the BallSaveData key and what can be read back. Save stores
 * the registered balls as JSON, Load turns that text into records, and BoardRestore::Select
 * decides which records a board takes. The last two tests turn to the installer itself: which of
 * its objects are shared, and that it can be destroyed while timed work is pending.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/model/save/board_restore.h"
#include "puzzle_fixture.h"

namespace zorbel {
namespace {

using testing::Puzzle;

TEST(SaveData, BoardSurvivesARestartInRegistryOrder) {
  Puzzle p;
  p.AddBall(3, {0.4f, -1.2f, 0});
  p.AddBall(7, {1.5f, 2.0f, 0});
  p.installer.GetSaveDataPresenter().Save();
  // The exact text is compared because field names and layout are the stored format. 0.4f is
  // written as 0.4 and reads back as the same float, which the exact comparison below needs.
  EXPECT_EQ(kit::PlayerPrefs::GetString("BallSaveData"),
            R"({"target":[{"Level":3,"WorldPosition":{"x":0.4,"y":-1.2,"z":0.0}},)"
            R"({"Level":7,"WorldPosition":{"x":1.5,"y":2.0,"z":0.0}}]})");
  auto loaded = p.installer.GetSaveDataPresenter().Load();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].Level, 3);
  EXPECT_EQ(loaded[0].WorldPosition.ToVec3(), (kit::Vec3{0.4f, -1.2f, 0}));
  EXPECT_EQ(loaded[1].Level, 7);
}

TEST(SaveData, SaveAtTheFinalLevelStillListsTheLastAbsorbedBall) {
  Puzzle p;
  auto row = p.AddRow({2, 2});
  std::size_t saved = 0;
  auto sub = p.installer.GetBallLevelPresenter().ObservableFixedFinalMergeLevel().Subscribe([&](const int&) {
    // Saves inside the notification: at that moment the absorbed ball is still registered, so two
    // records are written although the pair is merging into one. If the event never came, `saved`
    // would stay 0.
    p.installer.GetSaveDataPresenter().Save();
    saved = p.installer.GetSaveDataPresenter().Load().size();
  });
  p.Drag(row);
  p.Step(30);
  EXPECT_EQ(saved, 2u);
}

TEST(SaveData, NothingUsableStoredMeansAFreshBoard) {
  struct Case {
    const char* stored;
    bool logged;
  } cases[] = {
      {"", false},
      {R"({"target":[]})", false},
      {R"({"other":1})", false},
      {"{not json", true},
  };
  for (const auto& c : cases) {
    Puzzle p;
    // Stored after the Puzzle is built, because its constructor resets the store.
    kit::PlayerPrefs::SetString("BallSaveData", c.stored);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(p.installer.GetSaveDataPresenter().Load().empty()) << c.stored;
    std::string log = ::testing::internal::GetCapturedStderr();
    // The log must quote the stored text. An empty text is found in any string, so the second
    // condition keeps that case from counting as logged.
    EXPECT_EQ(log.find(c.stored) != std::string::npos && *c.stored, c.logged) << log;
  }
}

TEST(BoardRestore, KeepsWhatTheBoardHoldsAndLevelsTheGameCanMake) {
  GameConfig config;  // 40 balls, level limit 49
  auto ball = [](int level) { return BallSaveData{level, {0.1f, 0.2f, 0}}; };
  struct Case {
    const char* what;
    std::vector<BallSaveData> stored;
    std::vector<int> kept;
    std::size_t leftOut;
  };
  std::vector<BallSaveData> thousand;
  for (int i = 0; i < 1000; ++i) thousand.push_back(ball(i % 7));
  std::vector<int> first40;
  for (int i = 0; i < 40; ++i) first40.push_back(i % 7);
  // Of the nine levels in the second case, 0, 49, 50 and 99 are kept and five are dropped. The
  // bound is therefore above the merge limit of 49, which a heart can pass.
  std::vector<Case> cases = {
      {"a thousand balls", thousand, first40, 960},
      {"levels at and past the ends",
       {ball(INT_MIN), ball(-1), ball(0), ball(49), ball(50), ball(99), ball(100), ball(10000), ball(INT_MAX)},
       {0, 49, 50, 99},
       5},
      {"nothing left", {ball(-2), ball(INT_MAX)}, {}, 2},
  };
  kit::PlayerPrefs::UseInMemory();
  // Four entries: one level just above the int range, one given as a string, one missing, and a
  // valid 4 without a position. Load still returns a record for each, so Select can count three as
  // left out.
  kit::PlayerPrefs::SetString("BallSaveData", R"({"target":[{"Level":2147483648,"WorldPosition":{"x":0,"y":0,"z":0}},)"
                                              R"({"Level":"3"},{"WorldPosition":{"x":1}},{"Level":4}]})");
  cases.push_back({"levels that are no int", SaveDataModel().Load(), {4}, 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardRestore::Result result = BoardRestore::Select(c.stored, config);
    std::vector<int> kept;
    for (const auto& b : result.balls) kept.push_back(b.Level);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(result.leftOut, c.leftOut);
  }
}

TEST(SaveData, EmptyBoardSavesAnEmptyTarget) {
  Puzzle p;
  p.installer.GetSaveDataPresenter().Save();
  EXPECT_EQ(kit::PlayerPrefs::GetString("BallSaveData"), R"({"target":[]})");
}

TEST(ZorbelInstaller, SharedObjectsAreOnePerSceneAndBallPresentersOnePerBall) {
  Puzzle p;
  auto& in = p.installer;
  EXPECT_EQ(&in.GetBallConnectPresenter(), &in.GetBallConnectPresenter());
  EXPECT_EQ(&in.GetItemPresenter(), &in.GetItemPresenter());
  EXPECT_EQ(&in.GetBallModelProvider(), &in.GetBallModelProvider());
  // Both temporaries live until the comparison is done, so different addresses mean two separate
  // objects.
  EXPECT_NE(in.MakeBallPresenter(), in.MakeBallPresenter());
  EXPECT_NE(in.MakeBallModel(), in.MakeBallModel());
  EXPECT_FLOAT_EQ(in.GetGameConfig().ConnectableDistance, 1.5f);
}

TEST(ZorbelInstaller, EndsWithRoutinesStillRunning) {
  auto p = std::make_unique<Puzzle>();
  auto& ball = p->AddBall(1);
  p->installer.GetItemPresenter().Use(ItemType::Hammer);
  p->installer.GetItemPresenter().TapEnd(ball.uuid);
  p->Drag(p->AddRow({2, 2}));
  // Three frames are far fewer than the hammer's sixty, so its effect is still pending when the
  // scene goes away.
  p->Step(3);
  p.reset();  // must not touch freed objects
  SUCCEED();
}

}  // namespace
}  // namespace zorbel
