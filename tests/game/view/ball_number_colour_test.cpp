#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/model/palette/ball_colors.h"
#include "game/model/ball/ball_material.h"
#include "game/model/palette/color_blind_palette.h"
#include "game/view/board/ball_view.h"

namespace zorbel {
namespace {

float Luminance(kit::Color c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(kit::Color a, kit::Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The number on every ball a merge can make stands out from its colour as
// large text must (contrast of at least 3), whichever ink it gets, in
// either look.
TEST(BallNumber, EveryShippedLevelColourGetsAReadableNumber) {
  BallMaterial material(BallColors::Load(std::string(ZORBEL_SOURCE_DIR) + "/assets"));
  for (int level = 0; level <= 49; ++level) {
    kit::Color ball = material.GetColor(level);
    EXPECT_GE(Contrast(ball, BallView::TextColorFor(ball)), 3.0f) << "level " << level;
  }
  for (kit::Color ball : ColorBlindPalette::Colors().colors) {
    EXPECT_GE(Contrast(ball, BallView::TextColorFor(ball)), 3.0f)
        << "colour-blind-safe colour " << ball.r << "," << ball.g << "," << ball.b;
  }
  // The ink is the better of the two on the in-between colours too.
  for (kit::Color ball :
       {kit::Color::FromHex(0xFB8C00), kit::Color::FromHex(0x00C800), kit::Color::FromHex(0xE53935)}) {
    kit::Color other =
        BallView::TextColorFor(ball) == kit::Color{1, 1, 1, 1} ? kit::Color::FromHex(0x1B2440) : kit::Color{1, 1, 1, 1};
    EXPECT_GE(Contrast(ball, BallView::TextColorFor(ball)), Contrast(ball, other));
  }
}

}  // namespace
}  // namespace zorbel
