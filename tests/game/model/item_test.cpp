/*
 * Follows items from use to consumption: Use starts one, TapEnd picks its balls, and the effect
 * runs while the virtual clock steps, sixty frames to a second. The tests then read the published
 * events, the remaining count, the mission keys and the input phase. Cancelling before an effect
 * starts keeps the item, while cancelling during the effect does not. Each Puzzle starts from a
 * fresh in-memory store, so counts begin at 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/model/item/custom_item_model_factory.h"
#include "puzzle_fixture.h"

namespace zorbel {
namespace {

using testing::Puzzle;

// Writes four event streams into one list, as the kind of event plus the item's name, so that a
// test can check the order between streams, as in "startHammer", "effectHammer". The callbacks
// hold this object's address, so it must stay where it was built. The subscriptions are declared
// last and are therefore released before the list they write to.
struct ItemLog {
  explicit ItemLog(ItemPresenter& items) {
    subs += items.ObservableStartItemTime().Subscribe([this](const ItemType& t) { Add("start", t); });
    subs += items.ObservableFinishedItemTime().Subscribe([this](const ItemType& t) { Add("finish", t); });
    subs += items.ObservableCannotUse().Subscribe([this](const ItemType& t) { Add("cannot", t); });
    subs += items.ObservableShowEffect().Subscribe([this](const ItemEffect& e) { Add("effect", e.Type); });
  }
  void Add(const std::string& what, ItemType t) { events.push_back(what + ItemTypeName(t)); }
  std::vector<std::string> events;
  kit::SubscriptionBag subs;
};

TEST(Items, FreshInstallHasOneOfEach) {
  Puzzle p;
  for (ItemType t : {ItemType::Hammer, ItemType::Heart, ItemType::Change, ItemType::Fan}) {
    EXPECT_EQ(p.installer.GetItemPresenter().GetItemCount(t), 1) << ItemTypeName(t);
  }
}

TEST(Items, HammerDestroysTheChosenBallAfterOneSecondAndIsConsumed) {
  Puzzle p;
  auto& ball = p.AddBall(4);
  auto& items = p.installer.GetItemPresenter();
  auto& phase = p.installer.GetInputPhaseManager();
  ItemLog log(items);
  items.Use(ItemType::Hammer);
  EXPECT_EQ(phase.Phase(), InputPhase::UseHammer);
  ::testing::internal::CaptureStderr();
  // The log output is captured and dropped; the item must still be running for the next tap to
  // count.
  items.TapEnd("");  // empty space: the player may tap again
  ::testing::internal::GetCapturedStderr();
  items.TapEnd(ball.uuid);
  // The effect takes 60 frames: at 59 the ball is still there, and the next frame removes it.
  p.Step(59);
  EXPECT_FALSE(ball.removed);
  p.Step(1);
  EXPECT_TRUE(ball.removed);
  // A single effect event shows that the tap on empty space started nothing.
  EXPECT_EQ(log.events, (std::vector<std::string>{"startHammer", "effectHammer", "finishHammer"}));
  EXPECT_EQ(items.GetItemCount(ItemType::Hammer), 0);
  EXPECT_EQ(p.mission.CountOf("use_hammer"), 1);
  EXPECT_EQ(phase.Phase(), InputPhase::Playing);
  EXPECT_EQ(p.analytics.segments, std::vector<std::string>{"ItemUser"});
  EXPECT_FALSE(items.HasCurrentItem());
}

TEST(Items, UseWithNoneLeftOpensTheShopAndKeepsPlaying) {
  Puzzle p;
  auto& items = p.installer.GetItemPresenter();
  auto& phase = p.installer.GetInputPhaseManager();
  phase.ChangePhase(InputPhase::Playing);
  // Set after the presenter was fetched, so Use has to see the count as it is in the store now.
  kit::PlayerPrefs::SetInt("ItemRemainCount_Hammer", 0);
  ItemLog log(items);
  std::vector<InputPhase> phases;
  auto sub = phase.ObservableChangedPhase().Subscribe([&](const InputPhase& ph) { phases.push_back(ph); });
  items.Use(ItemType::Hammer);
  // There is a finish without a start: observers of the finish must not assume that a start came
  // first.
  EXPECT_EQ(log.events, (std::vector<std::string>{"cannotHammer", "finishHammer"}));
  // Playing is published again although the phase was already Playing, so subscribers get a notice
  // even without a change.
  EXPECT_EQ(phases, std::vector<InputPhase>{InputPhase::Playing});
  EXPECT_FALSE(items.HasCurrentItem());
}

TEST(Items, CancelDuringTheEffectFinishesAtOnceButTheEffectStillCompletes) {
  Puzzle p;
  auto& ball = p.AddBall(4);
  auto& items = p.installer.GetItemPresenter();
  ItemLog log(items);
  items.Use(ItemType::Hammer);
  items.TapEnd(ball.uuid);
  p.Step(10);
  // Ten of the sixty frames have passed. Cancel frees the input at once, but the effect keeps its
  // own time and ends after the other fifty, which is also when the item is consumed.
  items.Cancel();
  EXPECT_EQ(log.events.back(), "finishHammer");
  EXPECT_EQ(p.installer.GetInputPhaseManager().Phase(), InputPhase::Playing);
  p.Step(50);
  EXPECT_TRUE(ball.removed);
  EXPECT_EQ(items.GetItemCount(ItemType::Hammer), 0);
  EXPECT_EQ(p.mission.CountOf("use_hammer"), 1);
  // A second use started before the first one consumed still leaves no debt.
  kit::PlayerPrefs::SetInt("ItemRemainCount_Hammer", 1);
  auto& a = p.AddBall(1);
  auto& b = p.AddBall(1);
  // Two effects run at once with one hammer left. Both end within the same 60 frames, and the
  // count must stop at 0 and not reach -1.
  items.Use(ItemType::Hammer);
  items.TapEnd(a.uuid);
  items.Cancel();
  items.Use(ItemType::Hammer);
  items.TapEnd(b.uuid);
  p.Step(60);
  EXPECT_EQ(items.GetItemCount(ItemType::Hammer), 0);
}

TEST(Items, CancelWithoutARunningItemDoesNothing) {
  Puzzle p;
  auto& items = p.installer.GetItemPresenter();
  ItemLog log(items);
  items.Cancel();
  items.TapEnd("");
  EXPECT_TRUE(log.events.empty());
}

TEST(Items, HeartRaisesTheBallAsAFinalLevelWithoutTheLimit) {
  Puzzle p;
  // 49 is the level limit of the default config; the heart goes past it to 50. The new level is
  // also published as a final merge level, so observers of merges react to a heart as well.
  auto& ball = p.AddBall(49);
  auto& items = p.installer.GetItemPresenter();
  std::vector<int> fixed, hearts;
  auto s1 = p.installer.GetBallLevelPresenter().ObservableFixedFinalMergeLevel().Subscribe(
      [&](const int& l) { fixed.push_back(l); });
  auto s2 = items.ObservableLevelUpFromHeart().Subscribe([&](const int& l) { hearts.push_back(l); });
  items.Use(ItemType::Heart);
  items.TapEnd(ball.uuid);
  p.Step(60);
  EXPECT_EQ(ball.levelUps, std::vector<int>{50});
  EXPECT_EQ(fixed, std::vector<int>{50});
  EXPECT_EQ(hearts, std::vector<int>{50});
  EXPECT_EQ(ball.mergeFinishAnimations, 1);
  EXPECT_EQ(items.GetItemCount(ItemType::Heart), 0);
  EXPECT_EQ(p.mission.CountOf("use_heart"), 1);
}

TEST(Items, ChangeNeedsTwoDifferentBallsAndTakesTwoAndAHalfSeconds) {
  Puzzle p;
  auto& a = p.AddBall(1);
  auto& b = p.AddBall(2);
  auto& items = p.installer.GetItemPresenter();
  ItemLog log(items);
  items.Use(ItemType::Change);
  items.TapEnd(a.uuid);
  // A second tap on the same ball neither deselects it nor counts as the partner: it stays dark
  // and no effect starts.
  items.TapEnd(a.uuid);
  EXPECT_TRUE(a.dark);
  EXPECT_EQ(log.events, std::vector<std::string>{"startChange"});
  items.TapEnd(b.uuid);
  EXPECT_EQ(log.events.back(), "effectChange");
  // The colours return within the first second, but the item only finishes at 60 + 90 = 150
  // frames, two and a half seconds after the second ball was chosen.
  p.Step(60);
  EXPECT_FALSE(a.dark || b.dark);
  EXPECT_EQ(log.events.back(), "effectChange");
  p.Step(90);
  EXPECT_EQ(log.events.back(), "finishChange");
  EXPECT_EQ(items.GetItemCount(ItemType::Change), 0);
  EXPECT_EQ(p.mission.CountOf("use_change"), 1);
}

TEST(Items, CancelledChangeReturnsTheChosenBallToItsColour) {
  Puzzle p;
  auto& a = p.AddBall(1);
  auto& items = p.installer.GetItemPresenter();
  items.Use(ItemType::Change);
  items.TapEnd(a.uuid);
  // Only one ball was chosen, so no effect began and the count stays at 1.
  items.Cancel();
  EXPECT_FALSE(a.dark);
  EXPECT_EQ(items.GetItemCount(ItemType::Change), 1);
}

TEST(Items, FanPressedTwiceKeepsInputDisabledUntilTwoSecondsAfterTheSecondPress) {
  Puzzle p;
  auto& items = p.installer.GetItemPresenter();
  auto& phase = p.installer.GetInputPhaseManager();
  ItemLog log(items);
  items.Use(ItemType::Fan);
  EXPECT_EQ(phase.Phase(), InputPhase::Disabled);
  p.Step(30);
  // The second press finishes the first run and starts a new one. The first run's two seconds
  // would end 90 frames from here, so still being Disabled after 119 shows that its timer no
  // longer counts. The mission advances once for the two presses, and the fan's count stays at 1.
  items.Use(ItemType::Fan);
  EXPECT_EQ(log.events, (std::vector<std::string>{"startFan", "finishFan", "startFan"}));
  EXPECT_EQ(phase.Phase(), InputPhase::Disabled);
  p.Step(119);
  EXPECT_EQ(phase.Phase(), InputPhase::Disabled);
  p.Step(1);
  EXPECT_EQ(phase.Phase(), InputPhase::Playing);
  EXPECT_EQ(p.mission.CountOf("use_fan"), 1);
  EXPECT_EQ(items.GetItemCount(ItemType::Fan), 1);
}

TEST(CustomItemModelFactory, MakesEachItemAndRefusesOtherValues) {
  Puzzle p;
  auto& factory = p.installer.GetItemModelFactory();
  for (ItemType t : {ItemType::Hammer, ItemType::Heart, ItemType::Change, ItemType::Fan}) {
    EXPECT_EQ(factory.Create(t)->ItemType(), t);
  }
  // Compares addresses: every call makes a new object, so two uses of one item do not share it.
  EXPECT_NE(factory.Create(ItemType::Hammer), factory.Create(ItemType::Hammer));
  try {
    // A value outside the enum, made by the cast. The try block is there because the message is
    // compared too, and FAIL reports the case where nothing is thrown.
    factory.Create(static_cast<ItemType>(7));
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unsupported ItemType: 7");
  }
}

}  // namespace
}  // namespace zorbel
