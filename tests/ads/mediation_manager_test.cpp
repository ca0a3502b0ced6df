/*
 * Drives the mediation manager against a fake SDK that records calls and keeps the callbacks
 * handed to it, so a test plays the SDK by invoking them. The fixture configures the single
 * manager instance, subscribes to its end-of-start signal and only then calls Init. Adverts are
 * requested once both the SDK's ready callback and the two privacy flags have come in, and the
 * tests bring these in either order. Later callbacks are then fed in, and call counts, states and
 * published events compared.
 */
#include "ads/mediation/mediation_manager.h"

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/fake_mediation_sdk.h"

namespace zorbel {
namespace {

using testing::FakeMediationSdk;

MediationSettings Ids(bool development = false) {
  return {std::string(86, 'k'), "inter", "video", "banner", "rect", development};
}

class MediationFixture : public testing::AdsFixture {
 public:
  // Started with the privacy choice held unless `privacy` is false.
  MediationManager& Started(MediationSettings settings = Ids(), bool privacy = true) {
    MediationManager* m = MediationManager::Instance();
    m->Configure(std::move(settings), &sdk);
    finishes = 0;
    // Subscribed before Init because the end may be published inside Init itself: with no
    // interstitial id the count is expected to be 1 as soon as Started returns.
    _subs += m->ObservableFinishInit().Subscribe([this](const kit::Unit&) { ++finishes; });
    if (privacy) HoldPrivacy(*m);
    m->Init();
    return *m;
  }
  // Uses the ready callback that Init hands to the SDK, so Started must come first. The privacy
  // flags are held by then, so this call completes the start and requests the first adverts.
  MediationManager& Initialised() {
    MediationManager& m = Started();
    sdk.initialized();
    return m;
  }
  FakeMediationSdk sdk;
  int finishes = 0;

 private:
  kit::SubscriptionBag _subs;
};

TEST_F(MediationFixture, WithoutAnInterstitialIdNothingTouchesTheSdkAndEveryAdvertClosesAtOnce) {
  MediationSettings none = Ids();
  none.interstitialAdUnitId_A.clear();
  MediationManager& m = Started(none);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(m.GetState(), MediationManager::State::Finished);
  m.ShowBanner();
  m.HideBanner();
  m.ShowInterstitial();
  // Covers the privacy flags too: Started gave them to the manager, yet they were not passed on.
  EXPECT_TRUE(sdk.calls.empty());

  AdManager& ads = MakeAdManager(m);
  int closed = 0;
  // The close callback is expected within this call, as no frame is stepped before the check, so a
  // caller waiting for the advert to close is not left hanging.
  ads.ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  m.Init();  // once per run
  EXPECT_EQ(finishes, 1);
}

TEST_F(MediationFixture, StartsTheSdkThenLoadsEveryFormatAndReportsTheEnd) {
  MediationManager& m = Started(Ids(true));
  EXPECT_EQ(finishes, 0);
  ASSERT_TRUE(sdk.initialized);
  // Both privacy flags are expected to reach the SDK ahead of its key and the user id.
  EXPECT_EQ(sdk.calls[0].what, "SetDoNotSell");
  EXPECT_EQ(sdk.calls[1].what, "SetHasUserConsent");
  EXPECT_EQ(sdk.calls[2].what, "SetSdkKey");
  EXPECT_EQ(sdk.calls[3].what, "SetUserId");
  EXPECT_EQ(sdk.calls[3].adUnitId, "USER_ID");
  EXPECT_EQ(sdk.Count("ShowMediationDebugger"), 1);
  sdk.initialized();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(m.GetState(), MediationManager::State::Initialised);
  for (const char* call : {"LoadInterstitial", "LoadRewardedAd", "CreateBanner", "ClearBannerBackground", "CreateMRec"})
    EXPECT_EQ(sdk.Count(call), 1) << call;
  EXPECT_TRUE(sdk.interstitial.onHidden && sdk.rewarded.onRewardReceived && sdk.banner.onLoaded && sdk.mrec.onClicked);
}

// The SDK may start (its consent flow runs then), but no advert is asked for
// and the start-up does not end before both privacy flags are held.
TEST_F(MediationFixture, NoAdvertIsAskedForBeforeBothPrivacyFlagsAreHeld) {
  MediationManager& m = Started(Ids(), false);
  sdk.initialized();
  EXPECT_EQ(m.GetState(), MediationManager::State::WaitingForPrivacy);
  m.ShowBanner();
  m.ShowRectangle();
  m.SetDoNotSell(true);
  for (const char* call : {"LoadInterstitial", "LoadRewardedAd", "CreateBanner", "CreateMRec", "ShowBanner", "ShowMRec"})
    EXPECT_EQ(sdk.Count(call), 0) << call;
  EXPECT_EQ(finishes, 0);
  EXPECT_FALSE(m.CanShowInterstitial());
  // A refusal counts as held: what ends the wait is that the flag has a value, not that the value
  // is true.
  m.SetHasUserConsent(false);
  EXPECT_EQ(m.GetState(), MediationManager::State::Initialised);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
  EXPECT_EQ(sdk.Count("ShowBanner"), 1) << "the ask made meanwhile applies";
  EXPECT_EQ(sdk.TimesOf("SetHasUserConsent").size(), 1u);
  m.SetHasUserConsent(true);  // a later change goes to the SDK, nothing loads twice
  EXPECT_EQ(sdk.Count("SetHasUserConsent"), 2);
  EXPECT_EQ(sdk.Count("LoadInterstitial"), 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(MediationFixture, FailedLoadsBackOffOnOneCounterThatEitherSuccessResets) {
  // The delay in seconds is 2 to the power of the failure count, levelling off at 64: 1 gives 2, 6
  // gives 64, and 9 gives 64 again.
  EXPECT_EQ(MediationManager::RetryDelay(1), 2);
  EXPECT_EQ(MediationManager::RetryDelay(6), 64);
  EXPECT_EQ(MediationManager::RetryDelay(9), 64);

  Initialised();
  // Brackets one retry: time stops 0.05 s short of the expected delay, where no load may have
  // happened, then runs to 0.05 s past it, where exactly one must have. Each call leaves the
  // failure counter one higher, because the retried load is not answered with a success.
  auto failAndWait = [&](double seconds) {
    int before = sdk.Count("LoadInterstitial");
    sdk.interstitial.onLoadFailed("inter", "no fill");
    StepSeconds(seconds - 0.05);
    EXPECT_EQ(sdk.Count("LoadInterstitial"), before) << "retried before " << seconds << " s";
    StepSeconds(0.1);
    EXPECT_EQ(sdk.Count("LoadInterstitial"), before + 1) << "no retry after " << seconds << " s";
  };
  for (double s : {2, 4, 8, 16}) failAndWait(s);
  // A rewarded video loads: the next interstitial retry waits 2 s again.
  sdk.rewarded.onLoaded("video", FakeMediationSdk::Info("video"));
  // Without the reset this would be the fifth failure in a row and wait 32 s.
  failAndWait(2);
  for (double s : {4, 8, 16, 32, 64, 64}) failAndWait(s);

  // The rewarded format's failures count on the same counter.
  int rewardedLoads = sdk.Count("LoadRewardedAd");
  // The seven interstitial failures since the reset (2, 4, 8, 16, 32, 64, 64) make this the
  // eighth, so the wait is 64 s; a counter for rewarded videos alone would give 2 s.
  sdk.rewarded.onLoadFailed("video", "no fill");
  StepSeconds(63.9);
  EXPECT_EQ(sdk.Count("LoadRewardedAd"), rewardedLoads);
  StepSeconds(0.2);
  EXPECT_EQ(sdk.Count("LoadRewardedAd"), rewardedLoads + 1);
}

TEST_F(MediationFixture, DisplayFailureAndCloseReloadAtOnceAndReportInOrder) {
  MediationManager& m = Initialised();
  std::vector<std::string> events;
  // Destroyed before events, which the callbacks hold by reference.
  kit::SubscriptionBag subs;
  subs += m.ObservableFinishInterstitial().Subscribe([&](const kit::Unit&) { events.push_back("finish_inter"); });
  subs +=
      m.ObservableDisplayFailedInterstitial().Subscribe([&](const kit::Unit&) { events.push_back("failed_inter"); });
  subs += m.ObservableShowInterstitial().Subscribe([&](const kit::Unit&) { events.push_back("show_inter"); });
  subs += m.ObservableOnShowInterstitial().Subscribe(
      [&](const AdAnalyticsEventArg& a) { events.push_back("analytics_show:" + a.NetworkName + ":" + a.Placement); });
  subs += m.ObservableCloseVideo().Subscribe([&](const kit::Unit&) { events.push_back("close_video"); });
  subs += m.ObservableOnShowRewarded().Subscribe(
      [&](const AdAnalyticsEventArg&) { events.push_back("analytics_rewarded"); });
  subs += m.ObservableFinishVideo().Subscribe([&](const kit::Unit&) { events.push_back("finish_video"); });
  subs +=
      m.ObservableOnEarnRewarded().Subscribe([&](const AdAnalyticsEventArg&) { events.push_back("analytics_earn"); });
  subs += m.ObservableOnClickBanner().Subscribe(
      [&](const AdAnalyticsEventArg& a) { events.push_back("click:" + a.Placement); });
  subs += m.ObservableAdRevenuePaid().Subscribe(
      [&](const std::pair<std::string, ads::AdInfo>& p) { events.push_back("revenue:" + p.first); });

  auto info = FakeMediationSdk::Info;
  sdk.interstitial.onDisplayed("inter", info("inter"));
  sdk.interstitial.onDisplayFailed("inter", "broken", info("inter"));
  EXPECT_EQ(sdk.Count("LoadInterstitial"), 2);
  sdk.interstitial.onHidden("inter", info("inter"));
  EXPECT_EQ(sdk.Count("LoadInterstitial"), 3);
  sdk.rewarded.onRewardReceived("video", info("video"));
  sdk.rewarded.onDisplayFailed("video", "broken", info("video"));
  EXPECT_EQ(sdk.Count("LoadRewardedAd"), 2);
  sdk.rewarded.onHidden("video", info("video"));
  EXPECT_EQ(sdk.Count("LoadRewardedAd"), 3);
  sdk.banner.onClicked("banner", info("banner"));
  sdk.mrec.onClicked("rect", info("rect"));
  sdk.mrec.onRevenuePaid("rect", info("rect"));
  // Comparing the whole list also rules out extra events: close_video stands there once although
  // both a display failure and a close were reported for the video.
  EXPECT_EQ(events, (std::vector<std::string>{"show_inter", "analytics_show:FakeNetwork:inter", "failed_inter",
                                              "finish_inter", "finish_video", "analytics_earn", "close_video",
                                              "analytics_rewarded", "click:banner", "click:rect", "revenue:rect"}));
}

TEST_F(MediationFixture, ALoadedBannerStaysHiddenUnlessTheGameAskedForIt) {
  MediationManager& m = Initialised();
  sdk.banner.onLoaded("banner", FakeMediationSdk::Info("banner"));
  EXPECT_EQ(sdk.Count("HideBanner"), 1);
  m.ShowBanner();
  sdk.banner.onLoaded("banner", FakeMediationSdk::Info("banner"));
  EXPECT_EQ(sdk.Count("HideBanner"), 1);
  EXPECT_EQ(sdk.Count("ShowBanner"), 1);
}

TEST_F(MediationFixture, AsksMadeBeforeTheSdkIsReadyApplyWhenTheAdvertsAreCreated) {
  MediationManager& m = Started();
  m.ShowBanner();
  m.SetRectanglePosition(ads::AdViewPosition::Centered);
  m.ShowRectangle();
  EXPECT_EQ(sdk.Count("ShowBanner") + sdk.Count("ShowMRec"), 0);
  sdk.initialized();
  EXPECT_EQ(sdk.Count("ShowBanner"), 1);
  // The position asked for before the rectangle existed is kept and applied once.
  EXPECT_EQ(sdk.Count("UpdateMRecPosition:centered"), 1);
  EXPECT_EQ(sdk.Count("ShowMRec"), 1);
}

}  // namespace
}  // namespace zorbel
