/*
 * Checks how a panel's anchors are worked out from the safe area, as fractions of the screen or,
 * in a wide window, of the portrait column. Screen size and safe area come from lambdas, so no
 * real window is needed and a test can change them between frames. The last test covers the
 * platform call that supplies such an area.
 */
#include <gtest/gtest.h>

#include "kit/platform/platform.h"
#include "ui/qz_safe_area.h"
#include "view_fixture.h"

namespace zorbel {
namespace {

using testing::ViewFixture;

TEST(QzSafeArea, AnchorsThePanelToTheSafeAreaAsFractionsOfTheScreen) {
  struct Case {
    const char* name;
    kit::Rect safe;
    kit::Vec2 anchorMin, anchorMax;
  };
  const kit::Vec2 screen{540, 960};
  // The notch case gives 48 / 960 = 0.05 for the top and (48 + 864) / 960 = 0.95 for the bottom.
  for (const Case& c : {Case{"whole window", {0, 0, 540, 960}, {0, 0}, {1, 1}},
                        Case{"notch and home bar", {0, 48, 540, 864}, {0, 0.05f}, {1, 0.95f}},
                        Case{"landscape cut-out", {54, 0, 432, 960}, {0.1f, 0}, {0.9f, 1}}}) {
    ViewFixture f;
    kit::GameObject* panel = f.scene->CreateObject("Panel");
    // A size other than zero, to show that the fit clears it. Left in place it would be added to
    // the anchored size and push the panel past the safe area.
    panel->Rect().sizeDelta = {30, 40};
    panel->AddComponent<QzSafeArea>(
        false, [&] { return screen; }, [&](kit::Vec2) { return c.safe; });
    const kit::RectTransform& r = panel->Rect();
    // No Step has run: the panel is fitted as soon as the component is added.
    EXPECT_EQ(r.sizeDelta, (kit::Vec2{0, 0})) << c.name;
    EXPECT_NEAR(r.anchorMin.x, c.anchorMin.x, 1e-5) << c.name;
    EXPECT_NEAR(r.anchorMin.y, c.anchorMin.y, 1e-5) << c.name;
    EXPECT_NEAR(r.anchorMax.x, c.anchorMax.x, 1e-5) << c.name;
    EXPECT_NEAR(r.anchorMax.y, c.anchorMax.y, 1e-5) << c.name;
    kit::Rect placed = r.Resolve({0, 0, 1080, 1920});
    EXPECT_NEAR(placed.y, c.safe.y * 2, 1e-3) << c.name << ": canvas units are twice the pixels here";
    EXPECT_NEAR(placed.h, c.safe.h * 2, 1e-3) << c.name;
  }
}

// A window wider than 9:16 shows the portrait column in its middle, and the
// canvas is that column: a notch beside it takes nothing from the panel, a
// home bar under it takes its share of the column's height.
TEST(QzSafeArea, InAWideWindowAnchorsToTheSafePartOfTheColumn) {
  struct Case {
    const char* name;
    kit::Rect safe;
    kit::Vec2 anchorMin, anchorMax;
  };
  // The column is 720 * 9 / 16 = 405 wide and starts at (1280 - 405) / 2 = 437.5. In the second
  // case the safe area begins at 500, so the left anchor is (500 - 437.5) / 405, about 0.154.
  const kit::Vec2 screen{1280, 720};  // the column: x 437.5 to 842.5
  for (const Case& c : {Case{"side notch and home bar", {90, 0, 1100, 684}, {0, 0}, {1, 0.95f}},
                        Case{"notch over the column", {500, 72, 780, 648}, {62.5f / 405, 0.1f}, {1, 1}}}) {
    ViewFixture f;
    kit::GameObject* panel = f.scene->CreateObject("Panel");
    panel->AddComponent<QzSafeArea>(
        false, [&] { return screen; }, [&](kit::Vec2) { return c.safe; });
    const kit::RectTransform& r = panel->Rect();
    EXPECT_NEAR(r.anchorMin.x, c.anchorMin.x, 1e-5) << c.name;
    EXPECT_NEAR(r.anchorMin.y, c.anchorMin.y, 1e-5) << c.name;
    EXPECT_NEAR(r.anchorMax.x, c.anchorMax.x, 1e-5) << c.name;
    EXPECT_NEAR(r.anchorMax.y, c.anchorMax.y, 1e-5) << c.name;
  }
}

TEST(QzSafeArea, RefitsOnlyWhenTheScreenSizeChangesAndOnlyWhenAutoAdjusting) {
  for (bool autoAdjust : {false, true}) {
    ViewFixture f;
    kit::Vec2 screen{540, 960};
    kit::Rect safe{0, 96, 540, 864};
    kit::GameObject* panel = f.scene->CreateObject("Panel");
    // The lambdas capture by reference, so assigning to screen or safe below is what the component
    // sees on its next frame.
    auto* fitter = panel->AddComponent<QzSafeArea>(
        autoAdjust, [&] { return screen; }, [&](kit::Vec2) { return safe; });
    f.Step();
    EXPECT_NEAR(panel->Rect().anchorMin.y, 0.1f, 1e-5);

    safe = {0, 0, 540, 960};  // same screen size: the cache holds
    f.Step();
    EXPECT_NEAR(panel->Rect().anchorMin.y, 0.1f, 1e-5);

    safe = {0, 384, 1080, 1536};
    screen = {1080, 2400};
    f.Step();
    // 384 / 2400 = 0.16 once refitted. Without auto adjusting, the first fit and its cached size
    // stay.
    EXPECT_NEAR(panel->Rect().anchorMin.y, autoAdjust ? 0.16f : 0.1f, 1e-5);
    EXPECT_EQ(fitter->ResolutionCache(), autoAdjust ? (kit::Vec2{1080, 2400}) : (kit::Vec2{540, 960}));
  }
}

TEST(PlatformSafeArea, IsTheWindowUnlessSimulatedAndASimulatedAreaIsCutToTheWindow) {
  kit::Platform platform(true);
  EXPECT_EQ(platform.SafeArea({540, 960}), (kit::Rect{0, 0, 540, 960}));
  platform.SimulateSafeArea(kit::Rect{0, 44, 540, 880});
  EXPECT_EQ(platform.SafeArea({540, 960}), (kit::Rect{0, 44, 540, 880}));
  // Reaches past three edges: x from -10 to 590 is cut to 0 to 540, and y from 900 to 1100 ends at
  // 960, leaving a height of 60.
  platform.SimulateSafeArea(kit::Rect{-10, 900, 600, 200});
  EXPECT_EQ(platform.SafeArea({540, 960}), (kit::Rect{0, 900, 540, 60}));
}

}  // namespace
}  // namespace zorbel
