#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "game/model/palette/ball_colors.h"
#include "game/model/ball/ball_material.h"
#include "game/model/palette/color_blind_palette.h"
#include "game/model/palette/color_blind_setting.h"
#include "game/model/game_config.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Full-severity simulations of Machado, Oliveira and Fernandes (2009), on
// linear RGB; the identity is normal vision.
struct Vision {
  const char* name;
  Matrix m;
};
constexpr std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

struct Lab {
  double l, a, b;
};

double Linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// CIELAB (D65) of an sRGB colour as someone with `vision` sees it.
Lab SeenAs(kit::Color c, const Vision& vision) {
  std::array<double, 3> in = {Linear(c.r), Linear(c.g), Linear(c.b)}, rgb{};
  for (int i = 0; i < 3; ++i) {
    double v = 0;
    for (int j = 0; j < 3; ++j) v += vision.m[i][j] * in[j];
    rgb[i] = std::clamp(v, 0.0, 1.0);
  }
  double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
  double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE(Lab p, Lab q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

struct ColorBlindLook : ::testing::Test {
  void SetUp() override { kit::PlayerPrefs::UseInMemory(); }
  int HighestLevel() const { return GameConfig{}.BallLevelLimit; }
};

// Balls a chain may join (one level apart) must not be told apart by hue
// alone: whatever the vision, their colours stay clearly apart (CIE76 of 30
// and more, where 2.3 is just noticeable) and they differ in lightness too.
TEST_F(ColorBlindLook, NeighbouringLevelsStayApartUnderEveryColourVisionDeficiency) {
  ColorBlindSetting setting;
  setting.Set(true);
  BallMaterial material(BallColors::BuiltIn(), &setting);
  for (int level = 0; level < HighestLevel(); ++level) {
    kit::Color a = material.GetColor(level), b = material.GetColor(level + 1);
    for (const Vision& vision : kVisions) {
      EXPECT_GE(DeltaE(SeenAs(a, vision), SeenAs(b, vision)), 30.0)
          << "levels " << level << " and " << level + 1 << " under " << vision.name;
    }
    EXPECT_GE(std::fabs(SeenAs(a, kVisions[0]).l - SeenAs(b, kVisions[0]).l), 15.0)
        << "lightness of levels " << level << " and " << level + 1;
  }
}

TEST_F(ColorBlindLook, NeighbouringLevelsCarryDifferentMarks) {
  ColorBlindSetting setting;
  setting.Set(true);
  BallMaterial material(BallColors::BuiltIn(), &setting);
  for (int level = 0; level < HighestLevel(); ++level) {
    EXPECT_NE(material.MarkOf(level), material.MarkOf(level + 1)) << "levels " << level << " and " << level + 1;
  }
}

// The material follows the switch at once, and the switch is stored: a
// setting read from the store later (the next start) finds it on.
TEST_F(ColorBlindLook, MaterialFollowsTheStoredSwitch) {
  auto setting = std::make_unique<ColorBlindSetting>();
  BallMaterial material(BallColors::BuiltIn(), setting.get());
  bool published = false;
  kit::Subscription s = material.OnChangedLook()->Subscribe([&](const bool& on) { published = on; });
  EXPECT_FALSE(material.IsColorBlindSafe());
  EXPECT_EQ(material.GetColor(3), BallColors::BuiltIn().colors[3]);
  EXPECT_EQ(material.MarkOf(1), BallMark::None);

  setting->Switch();
  EXPECT_TRUE(published);
  EXPECT_EQ(material.GetColor(3), ColorBlindPalette::Colors().colors[3]);
  EXPECT_EQ(material.GetColor(13), ColorBlindPalette::Colors().colors[3]);
  EXPECT_EQ(material.MarkOf(1), BallMark::Ring);
  EXPECT_EQ(kit::PlayerPrefs::GetInt(ColorBlindSetting::kKey, -1), 1);
  EXPECT_TRUE(ColorBlindSetting().IsOn());

  setting->Switch();
  EXPECT_FALSE(ColorBlindSetting().IsOn());
  EXPECT_EQ(material.GetColor(3), BallColors::BuiltIn().colors[3]);
}

}  // namespace
}  // namespace zorbel
