/*
 * Checks at which counts a trap falls due and what a shown trap does to the adverts around it. The
 * first fixture uses the manager alone and restarts it for each case. The second builds a scene
 * with the local ad SDK, a config sheet and the initializer that ties manager, adverts and canvas
 * together. There a due check only schedules the trap, which appears after a delay as frames are
 * stepped, and closing its view puts the adverts back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/ads_fixture.h"
#include "ads/mediation/sdk/local_ad_overlay.h"
#include "ads/trap/trap_ad_manager.h"
#include "ads/trap/trap_initializer.h"
#include "kit/log/log.h"

namespace zorbel {
namespace {

class TrapFixture : public testing::AdsFixture {
 public:
  // The checks of a new run that schedule a trap.
  std::vector<int> TrueChecks(std::optional<TrapStatus> status, int checks) {
    // Starts the count again; otherwise one case would go on from the checks of the case before.
    Restart();
    TrapAdManager& manager = *TrapAdManager::Instance();
    if (status) manager.SetTrapStatus(*status);
    std::vector<int> due;
    for (int i = 1; i <= checks; ++i)
      if (manager.ShowTrapWithCheck()) due.push_back(i);
    return due;
  }
};

TEST_F(TrapFixture, TrapsComeAtTheFirstCountThenEveryInterval) {
  kit::log::ScopedCapture quiet;  // no trap canvas here
  // First count 3, then every 2: checks 3, 5, 7 and 9. An interval of 0, as in the next case,
  // means the trap comes once and not again.
  EXPECT_EQ(TrueChecks(TrapStatus{3, 2, 0}, 9), (std::vector<int>{3, 5, 7, 9}));
  EXPECT_EQ(TrueChecks(TrapStatus{3, 0, 0}, 9), (std::vector<int>{3}));
  EXPECT_EQ(TrueChecks(TrapStatus{1, 1, 0}, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(TrueChecks(std::nullopt, 999), (std::vector<int>{})) << "until configured: 1000 checks";
  EXPECT_EQ(TrueChecks(std::nullopt, 1000), (std::vector<int>{1000}));
}

// A scene with the traps wired as the game wires them, on the local SDK.
class TrapSceneFixture : public testing::AdsFixture {
 public:
  void Build(const std::string& language) {
    SetSheet(R"({"f_trap_popup":2,"f_trap":2,"trap_delay":0.5})");
    overlay = scene->CreateObject("AdOverlay")->AddComponent<ads::LocalAdOverlay>(ads::LocalAdSettings{});
    MediationManager* m = MediationManager::Instance();
    m->Configure({std::string(86, 'k'), "inter", "video", "banner", "rect", false}, &overlay->Sdk());
    m->Init();
    HoldPrivacy(*m);
    ads = &MakeAdManager(*m);
    traps = TrapAdManager::Instance();
    auto make = [this]() -> TrapAdView* { return scene->CreateObject("TrapCanvas")->AddComponent<TrapAdView>(); };
    // The language is captured by copy because the parameter refers to the caller's string, which
    // may be gone when the component calls the function.
    scene->CreateObject("TrapInitializer")->AddComponent<TrapInitializer>(*traps, *ads, *ConfigManager::Instance(), make, [language] {
      return language;
    });
    // Lets the start-up take effect over some frames; Rect and Banner dereference their views
    // without a check, so call them only after this.
    StepSeconds(1.0);
  }
  const ads::LocalMediationSdk::ViewState& Rect() { return *overlay->Sdk().Rectangle(); }
  const ads::LocalMediationSdk::ViewState& Banner() { return *overlay->Sdk().Banner(); }

  ads::LocalAdOverlay* overlay = nullptr;
  AdManager* ads = nullptr;
  TrapAdManager* traps = nullptr;
};

TEST_F(TrapSceneFixture, ATrapMovesTheRectangleToTheCentreAndHidesTheBannerUntilItCloses) {
  Build("ja");
  EXPECT_EQ(traps->GetTrapStatus().FirstCount, 2);
  EXPECT_FALSE(traps->ShowTrapWithCheck());
  EXPECT_TRUE(traps->ShowTrapWithCheck());
  EXPECT_TRUE(traps->WillShow());
  // The sheet sets a delay of 0.5 s: at 0.45 s the trap is still only scheduled, at 0.55 s it is
  // up.
  StepSeconds(0.45);
  EXPECT_FALSE(traps->IsShowing());
  StepSeconds(0.1);
  Step();
  EXPECT_FALSE(traps->WillShow());
  ASSERT_TRUE(traps->IsShowing());
  EXPECT_TRUE(Rect().shown);
  EXPECT_EQ(Rect().position, ads::AdViewPosition::Centered);
  EXPECT_FALSE(Banner().shown);

  kit::GameObject* canvas = kit::SceneManager::Main().FindObject("TrapCanvas");
  ASSERT_NE(canvas, nullptr);
  canvas->GetComponent<TrapAdView>()->Close();
  Step();
  EXPECT_FALSE(traps->IsShowing());
  EXPECT_EQ(kit::SceneManager::Main().FindObject("TrapCanvas"), nullptr);
  EXPECT_FALSE(Rect().shown);
  EXPECT_EQ(Rect().position, ads::AdViewPosition::BottomCenter);
  EXPECT_TRUE(Banner().shown);
}

TEST_F(TrapSceneFixture, WithoutJapaneseOrInReviewModeTheTrapShowsButNoAdvertMoves) {
  for (const char* language : {"en", "ja"}) {
    Restart();
    Build(language);
    // The language is Japanese here, so review mode alone must keep the adverts still; it is set
    // after Build but before the first check.
    if (std::string(language) == "ja") SetSheet(R"({"f_trap_popup":2,"f_trap":2})", false);  // review mode
    traps->ShowTrapWithCheck();
    traps->ShowTrapWithCheck();
    StepSeconds(1.0);
    ASSERT_TRUE(traps->IsShowing()) << language;
    EXPECT_FALSE(Rect().shown);
    EXPECT_EQ(Rect().position, ads::AdViewPosition::BottomCenter);
    EXPECT_TRUE(Banner().shown);
    kit::SceneManager::Main().FindObject("TrapCanvas")->GetComponent<TrapAdView>()->Close();
    Step();
    EXPECT_FALSE(Rect().shown);
    EXPECT_TRUE(Banner().shown) << "the banner setting applies again";
  }
}

}  // namespace
}  // namespace zorbel
