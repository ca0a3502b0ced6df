/*
 * Runs whole merges frame by frame, from the drag that fixes a chain to the finish event, and
 * checks both the order and the frame of each event. Drag releases a chain through the presenter,
 * Step advances the puzzle, and the fake ball views record moves, level-ups and removal. The first
 * ball of the chain absorbs the others one by one. The BallConnect tests call the presenter
 * directly to check reach and empty touches, and the last two tests release a second chain while a
 * merge is still running.
 */
#include <gtest/gtest.h>

#include "puzzle_fixture.h"

namespace zorbel {
namespace {

using testing::FakeBallView;
using testing::Puzzle;

// Records the puzzle's merge events with the frame they came in.
struct MergeLog {
  // The callbacks capture this, so a log must stay where it was built, and it has to be created
  // before the drag or it misses the events at frame 0.
  explicit MergeLog(Puzzle& p) : puzzle(p) {
    auto& connect = p.installer.GetBallConnectPresenter();
    subs += connect.ObservableMergeStart().Subscribe([this](const kit::Unit&) { Add("start"); });
    subs += connect.ObservableMergeFinish().Subscribe([this](const kit::Unit&) { Add("finish"); });
    subs += connect.ObservableMaxLevelMerged().Subscribe([this](const kit::Unit&) { Add("max"); });
    subs += connect.ObservableFixedConnect().Subscribe(
        [this](const BallConnectList& l) { Add("fixed" + std::to_string(l.size())); });
    subs += p.installer.GetBallLevelPresenter().ObservableFixedFinalMergeLevel().Subscribe(
        [this](const int& level) { Add("final" + std::to_string(level)); });
  }
  void Add(const std::string& what) { events.push_back(what + "@" + std::to_string(frame)); }
  // The counter goes up before the puzzle moves, so events of the first step are marked 1 and
  // those raised by a drag before any step are marked 0. Calling puzzle.Step directly would leave
  // the counter behind.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      puzzle.Step();
    }
  }
  Puzzle& puzzle;
  int frame = 0;
  std::vector<std::string> events;
  kit::SubscriptionBag subs;
};

TEST(BallMerge, TappingOneBallMergesNothingAtOnce) {
  Puzzle p;
  MergeLog log(p);
  auto& ball = p.AddBall(3);
  p.Drag({&ball});
  // With nothing to absorb, start and finish come within the drag itself, and no final level is
  // published.
  EXPECT_EQ(log.events, (std::vector<std::string>{"fixed1@0", "start@0", "finish@0"}));
  EXPECT_TRUE(ball.levelUps.empty());
  EXPECT_EQ(p.LiveBalls(), 1);
}

TEST(BallMerge, TakesPointTwoSecondsPerAbsorbedBallPlusFinish) {
  Puzzle p;
  MergeLog log(p);
  auto row = p.AddRow({3, 3, 3});
  p.Drag(row);
  EXPECT_FALSE(row[0]->physics);
  log.Step(60);
  // 0.15 s glide, level-up, 0.05 s pause per ball; then 0.3 s of finish animation.
  EXPECT_EQ(log.events, (std::vector<std::string>{"fixed3@0", "start@0", "final5@21", "finish@42"}));
  EXPECT_EQ(row[0]->levelUps, (std::vector<int>{4, 5}));
  EXPECT_EQ(row[0]->moves.size(), 2u);
  EXPECT_EQ(row[0]->mergeFinishAnimations, 1);
  EXPECT_TRUE(row[1]->removed && row[2]->removed);
  EXPECT_FALSE(row[0]->removed);
  EXPECT_TRUE(row[0]->physics);
  EXPECT_EQ(p.LiveBalls(), 1);
}

// The advance levels are 3, 4, 5, 5, so the third absorbed ball changes nothing. It still sends a
// message, and that one carries IsLast.
TEST(BallMerge, MoverLevelsUpOncePerAbsorbedBallEvenWithoutChange) {
  Puzzle p;
  auto row = p.AddRow({3, 3, 3, 3});
  std::vector<LevelUpMessage> messages;
  auto sub = row[0]->presenter->ObservableLevelUp().Subscribe([&](const LevelUpMessage& m) { messages.push_back(m); });
  p.Drag(row);
  p.Step(60);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].Level, 4);
  EXPECT_EQ(messages[1].Level, 5);
  EXPECT_EQ(messages[2].Level, 5);
  EXPECT_FALSE(messages[0].IsLast || messages[1].IsLast);
  EXPECT_TRUE(messages[2].IsLast);
}

TEST(BallMerge, ReachingTheLimitRemovesTheMergedBall) {
  Puzzle p;
  MergeLog log(p);
  auto row = p.AddRow({48, 48});
  p.Drag(row);
  log.Step(30);
  // At the limit the 18 frames of finish animation are skipped: max and finish both come at 12,
  // right after the pause.
  EXPECT_EQ(log.events, (std::vector<std::string>{"fixed2@0", "start@0", "final49@9", "max@12", "finish@12"}));
  EXPECT_EQ(row[0]->levelUps, std::vector<int>{49});
  EXPECT_EQ(p.LiveBalls(), 0);
}

TEST(BallMerge, LevelAboveTheLimitIsCappedAtFortyNine) {
  Puzzle p;
  auto row = p.AddRow({48, 48, 48});  // advance levels 48, 49, 50
  p.Drag(row);
  p.Step(60);
  // Reaching 49 with the first absorbed ball does not end the merge; the second is still taken in
  // before the merged ball goes.
  EXPECT_EQ(row[0]->levelUps, (std::vector<int>{49, 49}));
  EXPECT_EQ(p.LiveBalls(), 0);
}

TEST(BallConnect, OutOfReachBallIsRefused) {
  Puzzle p;
  auto& a = p.AddBall(2, {0, 0, 0});
  // Same level as the first ball, so only the distance of 3 can keep it out.
  auto& b = p.AddBall(2, {3, 0, 0});
  BallConnectList last;
  auto sub = p.installer.GetBallConnectPresenter().ObservableConnected().Subscribe(
      [&](const BallConnectList& l) { last = l; });
  auto& connect = p.installer.GetBallConnectPresenter();
  connect.OnTapStart(a.uuid);
  connect.OnTapping(b.uuid);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].Uuid, a.uuid);
  EXPECT_EQ(LiveObject(last[0].BallTransform).get(), a.object.get());
}

TEST(BallConnect, ReachIsMeasuredFromTheBallTheChainWasCutBackTo) {
  Puzzle p;
  auto row = p.AddRow({1, 1, 1, 1, 1});
  auto& above = p.AddBall(1, {1, 1.2f, 0});  // near row[1] only
  auto& connect = p.installer.GetBallConnectPresenter();
  connect.OnTapStart(row[0]->uuid);
  for (auto* ball : row) connect.OnTapping(ball->uuid);
  connect.OnTapping(row[1]->uuid);
  EXPECT_EQ(p.installer.GetBallConnectModel().Count(), 2u);
  // Accepted only if reach is measured from row[1], now the end of the chain; row[4], the end
  // before the cut, is too far away.
  connect.OnTapping(above.uuid);
  EXPECT_EQ(p.installer.GetBallConnectModel().Count(), 3u);
}

TEST(BallConnect, EmptyTouchesStartNoChainAndPublishNothing) {
  Puzzle p;
  auto& ball = p.AddBall(1);
  int published = 0;
  auto sub = p.installer.GetBallConnectPresenter().ObservableConnected().Subscribe(
      [&](const BallConnectList&) { ++published; });
  auto& connect = p.installer.GetBallConnectPresenter();
  connect.OnTapStart("");
  connect.OnTapping("");
  EXPECT_EQ(published, 0);
  connect.OnTapping(ball.uuid);
  connect.OnTapping(ball.uuid);  // re-offered every frame the finger is held
  // The repeated touch adds no ball, yet it publishes the chain again.
  EXPECT_EQ(published, 2);
}

TEST(BallMerge, ChainReleasedDuringAMergeWaitsForIt) {
  Puzzle p;
  MergeLog log(p);
  auto first = p.AddRow({2, 2});
  auto& other = p.AddBall(5, {10, 0, 0});
  p.Drag(first);
  log.Step(5);
  p.Drag({&other});  // a quick tap elsewhere while the first merge runs
  log.Step(40);
  // The tap is fixed at once, at frame 5, but its merge starts only at 30, in the same frame the
  // first one finishes. Being a single ball, it also finishes there.
  EXPECT_EQ(log.events, (std::vector<std::string>{"fixed2@0", "start@0", "fixed1@5", "final3@9", "finish@30",
                                                  "start@30", "finish@30"}));
}

TEST(BallMerge, HeldBackChainThatLostItsBallsIsDropped) {
  Puzzle p;
  MergeLog log(p);
  auto row = p.AddRow({2, 2, 2});
  p.Drag({row[0], row[1]});
  // Two frames into the 9-frame glide, row[1] still exists and can be put in a second chain.
  log.Step(2);
  ::testing::internal::CaptureStderr();
  p.Drag({row[1], row[2]});  // row[1] is being absorbed
  log.Step(40);
  ::testing::internal::GetCapturedStderr();
  // The second chain is fixed at frame 2, but by the time its turn comes at 30 row[1] is gone, so
  // no second start follows and row[2] stays in play.
  EXPECT_EQ(log.events, (std::vector<std::string>{"fixed2@0", "start@0", "fixed2@2", "final3@9", "finish@30"}));
  EXPECT_FALSE(row[2]->removed);
}

}  // namespace
}  // namespace zorbel
