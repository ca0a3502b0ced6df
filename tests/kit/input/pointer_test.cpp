/*
 * Checks how queued pointer events are dealt out to frames. Inject only queues, and NextFrame
 * applies events in order but stops after a press that changes the held state, so a quick tap
 * still shows its press for one frame.
 */
#include "kit/input/pointer.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(Pointer, DownAndUpInOneFrameAreSeenOnTwoFrames) {
  Pointer p;
  p.Inject(PointerAction::Down, {10, 20});
  p.Inject(PointerAction::Up, {12, 22});
  p.NextFrame();
  EXPECT_TRUE(p.WentDown());
  EXPECT_TRUE(p.IsHeld());
  EXPECT_FALSE(p.WentUp());
  EXPECT_EQ(p.Position(), (Vec2{10, 20}));
  p.NextFrame();
  EXPECT_FALSE(p.WentDown());
  EXPECT_FALSE(p.IsHeld());
  EXPECT_TRUE(p.WentUp());
  EXPECT_EQ(p.Position(), (Vec2{12, 22}));
  p.NextFrame();
  EXPECT_FALSE(p.WentUp());
}

TEST(Pointer, InjectedEventWaitsForTheNextFrame) {
  Pointer p;
  p.Inject(PointerAction::Down, {5, 5});
  EXPECT_FALSE(p.IsHeld());
  // The event is counted as pending and the held state is untouched until NextFrame.
  EXPECT_EQ(p.PendingEvents(), 1u);
  p.NextFrame();
  EXPECT_TRUE(p.WentDown());
}

TEST(Pointer, MovesBeforeAPressApplyInItsFrameAndMovesAfterItWait) {
  Pointer p;
  p.Inject(PointerAction::Move, {1, 1});
  p.Inject(PointerAction::Down, {2, 2});
  p.Inject(PointerAction::Move, {3, 3});
  p.NextFrame();
  EXPECT_TRUE(p.WentDown());
  EXPECT_EQ(p.Position(), (Vec2{2, 2}));  // where the press happened
  p.NextFrame();
  EXPECT_TRUE(p.IsHeld());
  EXPECT_FALSE(p.WentDown());
  EXPECT_EQ(p.Position(), (Vec2{3, 3}));
}

// The Up at {4, 4} changes nothing held, so the press at {5, 5} fits in the same frame. The second
// Down waits behind that press and then only moves the pointer to {6, 6}.
TEST(Pointer, RepeatedPressOrReleaseIsOnlyAMove) {
  Pointer p;
  p.Inject(PointerAction::Up, {4, 4});  // released while not held
  p.Inject(PointerAction::Down, {5, 5});
  p.Inject(PointerAction::Down, {6, 6});  // pressed while held
  p.NextFrame();
  EXPECT_TRUE(p.WentDown());
  EXPECT_EQ(p.Position(), (Vec2{5, 5}));
  p.NextFrame();
  EXPECT_FALSE(p.WentDown());
  EXPECT_TRUE(p.IsHeld());
  EXPECT_EQ(p.Position(), (Vec2{6, 6}));
}

}  // namespace
}  // namespace kit
