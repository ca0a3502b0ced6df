/*
 * Follows the message banner through its path: hidden at y = -200, down to 66, a stay of two
 * seconds and back up. The tests trigger a message through the installer, step an exact number of
 * frames and compare the banner's position. They also cover the two ways to alter the stay, a tap
 * and a second message.
 */
#include <gtest/gtest.h>

#include "kit/ui/ui_text.h"
#include "points_ui_fixture.h"
#include "pointsystem/ingame/view/points/any_message_view.h"

namespace zorbel {
namespace {

using testing::PointsUiFixture;

struct BannerFixture : PointsUiFixture {
  // Initialised after the base fixture's constructor, so the interface already exists when the
  // banner is looked up.
  kit::GameObject* banner = Find("AnyMessageBanner");
  float Y() const { return banner->Rect().anchoredPosition.y; }
  void Message() { installer->AnyMessage().ShowMessage(MessageType::CopyGiftCode); }
};

// A tween starts on the frame after it is made, so each move ends one frame late.
TEST(AnyMessageView, DropsInStaysTwoSecondsAndGoesBackUp) {
  BannerFixture f;
  EXPECT_EQ(f.Y(), -200.0f);
  f.Message();
  EXPECT_EQ(f.banner->GetComponentInChildren<kit::UiText>()->text, "ギフトコードをコピーしました");
  f.Step(19);  // 0.3 s
  EXPECT_NEAR(f.Y(), 66.0f, 0.01);
  f.Seconds(2.0);
  EXPECT_NEAR(f.Y(), 66.0f, 0.01) << "still shown 2 s later";
  // The return is under way by now but not yet finished; the next 19 frames complete it.
  f.Step(19);
  EXPECT_LT(f.Y(), 66.0f);
  f.Step(19);
  EXPECT_NEAR(f.Y(), -200.0f, 0.01);
}

TEST(AnyMessageView, TapSendsItBackAtOnce) {
  BannerFixture f;
  f.Message();
  f.Seconds(1.0);
  ASSERT_TRUE(f.Tap("AnyMessageBanner"));
  f.Step(19);
  EXPECT_NEAR(f.Y(), -200.0f, 0.01);
  // Longer than the two-second stay, so a return timer that survived the tap would have fired by
  // now.
  f.Seconds(3.0);
  EXPECT_NEAR(f.Y(), -200.0f, 0.01) << "the cancelled return does not come back";
}

TEST(AnyMessageView, NewMessageRestartsTheShowing) {
  BannerFixture f;
  f.Message();
  f.Seconds(2.0);
  f.Message();
  // Four seconds after the first message: its own timer, if still running, would have sent the
  // banner away by now.
  f.Seconds(2.0);
  EXPECT_NEAR(f.Y(), 66.0f, 0.01) << "2 s after the second message, not the first";
  f.Seconds(0.7);
  EXPECT_NEAR(f.Y(), -200.0f, 0.01);
}

}  // namespace
}  // namespace zorbel
