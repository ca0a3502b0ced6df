#include <gtest/gtest.h>

#include "puzzle_fixture.h"

namespace zorbel {
namespace {

using testing::Puzzle;

TEST(SaveData, BoardSurvivesARestartInRegistryOrder) {
  Puzzle p;
  p.AddBall(3, {0.4f, -1.2f, 0});
  p.AddBall(7, {1.5f, 2.0f, 0});
  p.installer.GetSaveDataPresenter().Save();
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
    kit::PlayerPrefs::SetString("BallSaveData", c.stored);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(p.installer.GetSaveDataPresenter().Load().empty()) << c.stored;
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find(c.stored) != std::string::npos && *c.stored, c.logged) << log;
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
  p->Step(3);
  p.reset();  // must not touch freed objects
  SUCCEED();
}

}  // namespace
}  // namespace zorbel
