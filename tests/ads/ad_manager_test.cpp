/*
 * Drives the advert manager through whole advert lives, from show to close, and checks callbacks,
 * events, game time and the rules that decide when an advert may appear. Most tests call `Start`,
 * which puts the manager on top of the local SDK, then advance simulated frames and tap the close
 * control through `Sdk()`. Tests that must raise SDK events by hand, or need no working adverts,
 * configure a fake SDK instead and leave the overlay unset. The mediation and config managers are
 * shared instances, so tests that loop over cases call `Restart` between them.
 */
#include "ads/mediation/ad_manager.h"

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/fake_mediation_sdk.h"
#include "ads/mediation/sdk/local_ad_overlay.h"
#include "kit/log/log.h"

namespace zorbel {
namespace {

using ads::LocalAdOverlay;
using ads::LocalAdSettings;
using ads::LocalMediationSdk;

// The name "video" is also what the late-reward test passes to the fake SDK's rewarded callbacks,
// so the two belong together.
MediationSettings Ids() { return {std::string(86, 'k'), "inter", "video", "banner", "rect", false}; }

// The advert manager on the real mediation manager and the local SDK.
class AdManagerFixture : public testing::AdsFixture {
 public:
  // The order matters: the overlay supplies the SDK that `Configure` takes, and the manager is
  // built on a mediation manager already initialised. The final second gives the adverts time to
  // load, so a caller can show one at once.
  AdManager& Start(LocalAdSettings settings = {}) {
    overlay = scene->CreateObject("AdOverlay")->AddComponent<LocalAdOverlay>(settings);
    MediationManager* m = MediationManager::Instance();
    m->Configure(Ids(), &overlay->Sdk());
    m->Init();
    HoldPrivacy(*m);
    AdManager& ads = MakeAdManager(*m);
    StepSeconds(1.0);  // initialised and loaded
    return ads;
  }
  // Only valid after `Start`; until then `overlay` is null.
  LocalMediationSdk& Sdk() { return overlay->Sdk(); }
  LocalAdOverlay* overlay = nullptr;
};

TEST_F(AdManagerFixture, RewardedVideoStopsGameTimeGrantsAfterItsCountdownAndRestoresTimeAfterTheClose) {
  AdManager& ads = Start();
  std::vector<std::string> got;
  // No time scale the test expects is negative, so -1 left here means the close callback did not
  // run.
  float scaleAtClose = -1;
  ads.ShowReward([&] { got.push_back("reward"); },
                 [&] {
                   got.push_back("close");
                   scaleAtClose = kit::Clock::Main().TimeScale();
                 });
  EXPECT_EQ(kit::Clock::Main().TimeScale(), 0.0f);
  EXPECT_EQ(ads.FullscreenShowing(), AdManager::Fullscreen::Rewarded);
  // The reward is due 5 s after the show: nothing at 4.9 s, granted by 5.1 s. The time scale is 0
  // throughout, so the countdown cannot depend on scaled game time.
  StepSeconds(4.9);
  EXPECT_TRUE(got.empty());
  StepSeconds(0.2);
  EXPECT_EQ(got, std::vector<std::string>{"reward"});
  EXPECT_EQ(kit::Clock::Main().TimeScale(), 0.0f);
  Sdk().CloseFullscreen();
  Step(2);
  EXPECT_EQ(got, (std::vector<std::string>{"reward", "close"}));
  EXPECT_EQ(scaleAtClose, 0.0f) << "time comes back after the close callback";
  EXPECT_EQ(kit::Clock::Main().TimeScale(), 1.0f);
  EXPECT_EQ(ads.FullscreenShowing(), AdManager::Fullscreen::None);

  // The video reloads after its close; closing the next one early forfeits the reward.
  StepSeconds(1.0);
  got.clear();
  ads.ShowReward([&] { got.push_back("reward"); }, [&] { got.push_back("close"); });
  StepSeconds(2.0);
  Sdk().CloseFullscreen();
  // Runs on to 7 s after the show, past the 5 s at which an unclosed video would have granted, so
  // a late reward would be caught.
  StepSeconds(5.0);
  EXPECT_EQ(got, std::vector<std::string>{"close"});
}

TEST_F(AdManagerFixture, ARewardThatArrivesAfterTheCloseIsNotGranted) {
  testing::FakeMediationSdk sdk;
  MediationManager* m = MediationManager::Instance();
  m->Configure(Ids(), &sdk);
  m->Init();
  sdk.initialized();
  AdManager& ads = MakeAdManager(*m);
  sdk.rewardedReady = true;
  int rewards = 0, closes = 0;
  ads.ShowReward([&] { ++rewards; }, [&] { ++closes; });
  // Hidden comes before the reward on purpose; the close ends the show, and the reward callback
  // must not run afterwards.
  sdk.rewarded.onHidden("video", {});
  sdk.rewarded.onRewardReceived("video", {});
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards, 0);
}

struct FailureCase {
  const char* name;
  std::function<void(LocalAdSettings&)> set;
  double secondsToClose;  // at most, from the show
};

class AdFailureFixture : public AdManagerFixture, public ::testing::WithParamInterface<FailureCase> {};

// The player taps the close control as soon as there is one; the game must go on.
TEST_P(AdFailureFixture, EveryFullScreenAdvertEndsInItsClosePath) {
  LocalAdSettings settings;
  GetParam().set(settings);
  kit::log::ScopedCapture quiet;
  AdManager& ads = Start(settings);
  // Both kinds run on one manager, so the rewarded round also shows that the failed interstitial
  // left nothing blocking the next show.
  for (bool rewarded : {false, true}) {
    int rewards = 0, closes = 0;
    if (rewarded) {
      ads.ShowReward([&] { ++rewards; }, [&] { ++closes; });
    } else {
      ads.ShowInterstitial([&] { ++closes; });
    }
    double waited = 0;
    // The loop waits 0.5 s beyond the limit but the check below allows only 0.1 s. With a limit of
    // 0.1 s, a close at 0.4 s is still counted and fails on its time, while one that has not come
    // by about 0.6 s fails on the count.
    while (closes == 0 && waited < GetParam().secondsToClose + 0.5) {
      Sdk().CloseFullscreen();
      Step();
      waited += kFrame;
    }
    EXPECT_EQ(closes, 1) << (rewarded ? "rewarded" : "interstitial");
    EXPECT_LE(waited, GetParam().secondsToClose + 0.1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(kit::Clock::Main().TimeScale(), 1.0f);
    EXPECT_EQ(ads.FullscreenShowing(), AdManager::Fullscreen::None);
    StepSeconds(1.0);
  }
}

// Without fill the close must come practically at once, and with no close control it must come by
// the manager's own timeout. The case names become part of the test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, AdFailureFixture,
                         ::testing::Values(FailureCase{"NoFill",
                                                       [](LocalAdSettings& s) {
                                                         s.interstitial.fill = false;
                                                         s.rewarded.fill = false;
                                                       },
                                                       0.0},
                                           FailureCase{"DisplayFailure",
                                                       [](LocalAdSettings& s) {
                                                         s.interstitial.displayFailure = true;
                                                         s.rewarded.displayFailure = true;
                                                       },
                                                       0.1},
                                           FailureCase{"MissingClose",
                                                       [](LocalAdSettings& s) {
                                                         s.interstitial.missingClose = true;
                                                         s.rewarded.missingClose = true;
                                                         s.rewarded.countdown = 0;
                                                         // Withholding the reward lets the shared check for
                                                         // zero rewards hold here too, although the countdown
                                                         // is 0.
                                                         s.rewarded.rewardWithheld = true;
                                                       },
                                                       AdManager::kFullscreenTimeoutSeconds}),
                         [](const ::testing::TestParamInfo<FailureCase>& c) { return c.param.name; });

TEST_F(AdManagerFixture, AnInterstitialClosesThroughItsCallbackThenTheEvents) {
  AdManager& ads = Start();
  std::vector<std::string> order;
  // Declared after `order`, so it is destroyed first, while the vector its handlers write to still
  // exists.
  kit::SubscriptionBag subs;
  subs += ads.OnShowedFullscreenAd().Subscribe([&](const kit::Unit&) { order.push_back("showed_fullscreen"); });
  subs += ads.OnShowedInterstitial().Subscribe([&](const kit::Unit&) { order.push_back("showed_interstitial"); });
  subs += ads.OnFinishedInterstitial().Subscribe([&](const kit::Unit&) { order.push_back("finished_interstitial"); });
  subs += ads.OnFinishedFullscreenAd().Subscribe([&](const kit::Unit&) { order.push_back("finished_fullscreen"); });
  EXPECT_TRUE(ads.IsFirstInterstitial());
  ads.ShowInterstitial([&] { order.push_back("close"); });
  // The flag changes at the show, not at the close.
  EXPECT_FALSE(ads.IsFirstInterstitial());
  EXPECT_EQ(kit::Clock::Main().TimeScale(), 1.0f) << "interstitials do not pause the game";
  Sdk().CloseFullscreen();  // not before its countdown
  StepSeconds(3.1);
  Sdk().CloseFullscreen();
  Step(2);
  EXPECT_EQ(order, (std::vector<std::string>{"showed_fullscreen", "showed_interstitial", "close",
                                             "finished_interstitial", "finished_fullscreen"}));
}

TEST_F(AdManagerFixture, PopupIntervalByPlayDayFirstInterstitialAndReviewMode) {
  const std::string sheet = R"({"popup_time":50,"popup_time_d0":20,"popup_time_d1":30,
    "popup_firsttime":90,"popup_firsttime_d0":60,"popup_firsttime_d1":70,"review_ad_time":300})";
  struct Case {
    int playDays;
    bool first;
    bool review;
    // Seconds expected from the sheet. Days 0 and 1 have their own keys and later days use the
    // plain one, so day 5 gives 50; a first interstitial takes the `firsttime` keys, so day 2
    // gives 90. Review mode overrides both: day 0 and first gives 300, not 60.
    int threshold;
  };
  for (Case c :
       {Case{0, true, false, 60}, Case{1, true, false, 70}, Case{2, true, false, 90}, Case{0, false, false, 20},
        Case{1, false, false, 30}, Case{5, false, false, 50}, Case{0, true, true, 300}, Case{2, false, true, 300}}) {
    SCOPED_TRACE(::testing::Message() << "days " << c.playDays << " first " << c.first << " review " << c.review);
    Restart();
    // Review mode: outside Japan the sheet's review switch is moot.
    SetSheet(sheet, !c.review);
    kit::PlayerPrefs::SetInt("PlayDays", c.playDays);
    testing::FakeMediationSdk sdk;
    MediationManager::Instance()->Configure(Ids(), &sdk);
    AdManager& ads = MakeAdManager(*MediationManager::Instance());
    Step();
    // Shown only to use up the first-interstitial state; the timer is reset afterwards so the wait
    // is measured from there.
    if (!c.first) ads.ShowInterstitial(nullptr);
    ads.ResetTimer();
    StepSeconds(c.threshold - 0.5);
    EXPECT_FALSE(ads.HasElapsedPopupTime());
    StepSeconds(0.55);  // the named timers add up frames in floats
    EXPECT_TRUE(ads.HasElapsedPopupTime());
  }
}

TEST_F(AdManagerFixture, TheIntervalTimerRunsWhileTheGameIsPaused) {
  AdManager& ads = Start();
  ads.ResetTimer();
  // The rewarded video sets the time scale to 0, so a timer on scaled time would fall short of the
  // 60 s.
  ads.ShowReward(nullptr, nullptr);
  StepSeconds(60.1);
  EXPECT_TRUE(ads.HasElapsedPopupTime()) << "first popup time 60 s in the defaults";
}

TEST_F(AdManagerFixture, TheRectangleShowsOnlyInJapan) {
  for (bool japan : {true, false}) {
    SetSheet("{}", japan);
    AdManager& ads = Start();
    ads.ShowRectangle();
    Step(2);
    // The rectangle exists in both regions and only its visibility differs; the assertion also
    // guards the dereferences below.
    ASSERT_NE(Sdk().Rectangle(), nullptr);
    EXPECT_EQ(Sdk().Rectangle()->shown, japan);
    ads.HideRectangle();
    EXPECT_FALSE(Sdk().Rectangle()->shown);
    Restart();
  }
}

TEST_F(AdManagerFixture, TheFooterBannerWaitsForTheSheetThenFollowsIt) {
  // The launch: no sheet read yet.
  kit::SceneManager::Main().Destroy(&ConfigManager::Instance()->gameObject());
  // Lets the destruction go through before the instance is reset and created afresh, with no sheet
  // read.
  Step();
  ConfigManager::ResetForTests();
  ASSERT_FALSE(ConfigManager::Instance()->SheetRead());
  AdManager& ads = Start();
  Step();
  // The banner is already loaded, so its being hidden is down to the unread sheet and not to a
  // slow load.
  ASSERT_TRUE(Sdk().Banner()->loaded);
  EXPECT_FALSE(Sdk().Banner()->shown) << "not before the sheet is read";
  ConfigManager::Instance()->SetJson(R"({"show_banner":false})");
  ConfigManager::Instance()->MarkSheetRead();
  EXPECT_FALSE(Sdk().Banner()->shown) << "the sheet says no";
  SetSheet("{}");  // a sheet read later in the run (a restarted start-up)
  EXPECT_TRUE(Sdk().Banner()->shown) << "the default says yes";
  SetSheet(R"({"show_banner":false})");
  // An explicit request does not override the sheet's refusal.
  ads.ShowFooterBanner();
  EXPECT_FALSE(Sdk().Banner()->shown);
}

// The big-ball popup's use of the counters: count on show, interstitial on
// the close that reaches the number of popups per interstitial.
TEST_F(AdManagerFixture, PopupsThreeFiveSevenAndNineShowAnInterstitial) {
  SetSheet(R"({"first_ad_popup_count":3,"show_ad_popup_count":2})");
  AdUtil util(ConfigManager::Instance());
  std::vector<int> withInterstitial;
  for (int popup = 1; popup <= 9; ++popup) {
    util.SetShowPopupCount(util.ShowPopupCount() + 1);
    // The first interstitial needs a count of 3, reached at popup 3. Setting `HasShowAd` switches
    // the threshold to 2 and the count restarts at 0, so the next ones fall on popups 5, 7 and 9.
    if (util.HasOveredPopupCount()) {
      util.SetHasShowAd(true);
      util.SetShowPopupCount(0);
      withInterstitial.push_back(popup);
    }
  }
  EXPECT_EQ(withInterstitial, (std::vector<int>{3, 5, 7, 9}));
}

}  // namespace
}  // namespace zorbel
