/*
 * Checks the local advertising SDK by itself, and the settings that make it misbehave on request.
 * The fixture advances a private clock and ticks the SDK once a frame, while the callbacks add
 * short names to a list that the tests take and compare. Load and show calls only start something;
 * its result arrives in a later tick. The settings tests need no SDK: they check that text and
 * files are either read in full or refused with a reason.
 */
#include "ads/mediation/sdk/local_mediation_sdk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "kit/log/log.h"
#include "support/hostile_files.h"

namespace zorbel::ads {
namespace {

// The SDK alone on a clock of its own, ticked once per frame.
class LocalSdkFixture : public ::testing::Test {
 public:
  // May be called again within a test: the new SDK replaces the old one but shares its clock, and
  // the event list is not emptied.
  void Make(LocalAdSettings settings = {}) {
    sdk = std::make_unique<LocalMediationSdk>(settings, clock);
    FullscreenAdCallbacks cb;
    // Interstitial and rewarded adverts share these callbacks, so the list does not tell the kinds
    // apart; tests that use both rely on the order. The captured pointer is to a string literal,
    // which lives as long as the program.
    auto record = [this](const char* what) {
      return [this, what](const std::string&, const AdInfo& info) {
        events.push_back(what);
        EXPECT_EQ(info.networkName, LocalMediationSdk::kNetworkName);
      };
    };
    cb.onLoaded = record("loaded");
    cb.onLoadFailed = [this](const std::string&, const std::string&) { events.push_back("load_failed"); };
    cb.onDisplayed = record("displayed");
    cb.onDisplayFailed = [this](const std::string&, const std::string&, const AdInfo&) {
      events.push_back("display_failed");
    };
    cb.onHidden = record("hidden");
    cb.onRewardReceived = record("reward");
    cb.onClicked = record("clicked");
    sdk->SetInterstitialCallbacks(cb);
    sdk->SetRewardedCallbacks(cb);
    sdk->SetInitializedCallback([this] { events.push_back("initialised"); });
    sdk->InitializeSdk();
  }
  // The clock moves before the tick, so a latency that ends in this frame is seen in this frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(kit::Clock::kFixedFrameSeconds);
      sdk->Tick();
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Empties the list as it returns it, so each expectation covers only what came since the last
  // call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  // Tick takes no time, so the SDK has to read this clock; being declared first, it is destroyed
  // after the SDK.
  kit::Clock clock;
  std::unique_ptr<LocalMediationSdk> sdk;
  std::vector<std::string> events;
  kit::log::ScopedCapture quiet;
};

TEST_F(LocalSdkFixture, CallbacksComeAFrameOrMoreLaterAndAfterTheirLatency) {
  LocalAdSettings s;
  s.initLatency = 0;
  s.interstitial.latency = 0.5;
  Make(s);
  EXPECT_TRUE(events.empty()) << "never from inside the call";
  Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"initialised"});
  sdk->LoadInterstitial("i");
  // 27 frames, short of the 30 that a latency of 0.5 s takes. The next 0.1 s adds 6 and brings it
  // to 33.
  Seconds(0.45);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(sdk->IsInterstitialReady("i"));
  Seconds(0.1);
  EXPECT_EQ(Take(), std::vector<std::string>{"loaded"});
  EXPECT_TRUE(sdk->IsInterstitialReady("i"));

  sdk->ShowInterstitial("i");
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"displayed"});
  EXPECT_FALSE(sdk->FullscreenOnScreen()->closable) << "skippable after its countdown";
  // Too early, so it has no effect: the advert is still on screen 3 s later. The second close
  // takes it off at once, but "clicked" and "hidden" are reported only in the next frame.
  sdk->CloseFullscreen();
  Seconds(3.0);
  EXPECT_TRUE(sdk->FullscreenOnScreen()->closable);
  sdk->ClickFullscreen();
  sdk->CloseFullscreen();
  EXPECT_FALSE(sdk->FullscreenOnScreen());
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"clicked", "hidden"}));
}

TEST_F(LocalSdkFixture, LoadFailuresInARowThenFills) {
  LocalAdSettings s;
  // The first two loads fail and the third succeeds; each round waits 0.6 s so that its result is
  // in before the next load.
  s.rewarded.loadFailures = 2;
  Make(s);
  Seconds(0.5);
  Take();
  for (const char* expected : {"load_failed", "load_failed", "loaded"}) {
    sdk->LoadRewardedAd("r");
    Seconds(0.6);
    EXPECT_EQ(Take(), std::vector<std::string>{expected});
  }
}

TEST_F(LocalSdkFixture, NoFillDisplayFailureMissingCloseAndWithheldReward) {
  LocalAdSettings s;
  s.interstitial.fill = false;
  s.rewarded.displayFailure = true;
  Make(s);
  Seconds(0.5);
  Take();
  sdk->LoadInterstitial("i");
  sdk->LoadRewardedAd("r");
  Seconds(0.6);
  // The failure is the interstitial without fill. The rewarded advert loads normally, as its fault
  // shows only when it is displayed.
  EXPECT_EQ(Take(), (std::vector<std::string>{"load_failed", "loaded"}));
  sdk->ShowRewardedAd("r");
  Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"display_failed"});
  EXPECT_FALSE(sdk->FullscreenOnScreen());
  EXPECT_FALSE(sdk->IsRewardedAdReady("r")) << "used up by the failed show";

  LocalAdSettings t;
  t.rewarded.missingClose = true;
  t.rewarded.rewardWithheld = true;
  Make(t);
  sdk->LoadRewardedAd("r");
  Seconds(1.0);
  Take();
  sdk->ShowRewardedAd("r");
  // Longer than the rewarded countdown of 5 s. The reward then counts as earned on screen,
  // although its callback is withheld.
  Seconds(6.0);
  EXPECT_TRUE(sdk->FullscreenOnScreen()->rewardEarned);
  sdk->CloseFullscreen();
  Seconds(1.0);
  EXPECT_EQ(Take(), std::vector<std::string>{"displayed"}) << "neither reward nor close";
}

TEST(LocalAdSettingsTest, ReadsEveryKeyAndRefusesWhatItDoesNotKnow) {
  LocalAdSettings s;
  std::string error;
  ASSERT_TRUE(LocalAdSettings::Parse(R"({"init_latency":0,"interstitial":{"fill":false,"latency":2,
      "load_failures":3,"display_failure":true,"missing_close":true,"countdown":1},
      "rewarded":{"reward_withheld":true},"banner":{"fill":false},"rectangle":{"latency":4}})",
                                     s, &error))
      << error;
  EXPECT_EQ(s.initLatency, 0);
  EXPECT_FALSE(s.interstitial.fill);
  EXPECT_EQ(s.interstitial.loadFailures, 3);
  EXPECT_TRUE(s.interstitial.displayFailure && s.interstitial.missingClose);
  EXPECT_EQ(s.interstitial.countdown, 1);
  EXPECT_TRUE(s.rewarded.rewardWithheld);
  EXPECT_EQ(s.rewarded.countdown, 5) << "default kept";
  EXPECT_FALSE(s.banner.fill);
  EXPECT_EQ(s.rectangle.latency, 4);

  // In turn: no JSON, not an object, an unknown section, a key that only the rewarded section
  // knows, a negative latency, text for a flag and a fraction for a count.
  for (const char* bad :
       {"", "[]", R"({"video":{}})", R"({"banner":{"reward_withheld":true}})", R"({"interstitial":{"latency":-1}})",
        R"({"rewarded":{"fill":"yes"}})", R"({"rewarded":{"load_failures":1.5}})"}) {
    // The 9 is a marker: a parser that wrote into the result before finding the error could
    // overwrite it.
    LocalAdSettings kept;
    kept.initLatency = 9;
    EXPECT_FALSE(LocalAdSettings::Parse(bad, kept, &error)) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(kept.initLatency, 9) << "unchanged on error";
  }
}

// --ads given something that is no small file: refused at once with the
// reason, instead of reading /dev/zero until memory runs out or waiting on a
// FIFO for a writer.
TEST(LocalAdSettingsTest, LoadRefusesWhatIsNoSmallRegularFile) {
  // The process id keeps test runs that happen side by side out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ads-load-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ::mkfifo((dir / "fifo").c_str(), 0600);
  // Leading spaces are valid in JSON, so it is the size alone, 65537 spaces and two brackets, that
  // can get this file refused.
  std::ofstream(dir / "large.json") << std::string(LocalAdSettings::kMaxFileBytes + 1, ' ') << "{}";
  std::ofstream(dir / "good.json") << R"({"init_latency":1})";
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {"/dev/zero", "not a regular file (a device)"},    {(dir / "fifo").string(), "not a regular file (a FIFO)"},
      {dir.string(), "not a regular file (a folder)"},   {(dir / "large.json").string(), "larger than 65536 bytes"},
      {(dir / "missing.json").string(), "no such file"},
  };
  // Set ahead of the loop because reading /dev/zero has no end, and opening a FIFO to read blocks
  // until a writer comes.
  kit::testing::HangGuard(30);
  for (const Case& c : cases) {
    LocalAdSettings s;
    std::string error;
    EXPECT_FALSE(LocalAdSettings::Load(c.path, s, &error)) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // The message has to name the path as well as the reason.
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
  }
  kit::testing::HangGuard(0);
  LocalAdSettings s;
  // The error pointer may be null, here on a load that succeeds.
  EXPECT_TRUE(LocalAdSettings::Load((dir / "good.json").string(), s, nullptr));
  EXPECT_EQ(s.initLatency, 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel::ads
