/*
 * Stands in for the advertising SDK in tests. Each load, show, hide, create or consent call adds
 * an entry to one list, while the callback setters only store what they are given. Nothing happens
 * in answer to a call: a test sets the readiness flags, invokes the stored callbacks itself and
 * then reads the list for order, number and spacing of the calls.
 */
#pragma once
// A mediation SDK the test drives by hand: it records every call with the
// real time it came at and fires the registered callbacks when told.
#include <string>
#include <vector>

#include "ads/mediation/sdk/i_mediation_sdk.h"
#include "kit/time/clock.h"

namespace zorbel::testing {

class FakeMediationSdk : public ads::IMediationSdk {
 public:
  // Entries of all advert kinds share this one shape; calls without an advert unit leave the id
  // empty.
  struct Call {
    std::string what;
    std::string adUnitId;
    double at;
  };
  std::vector<Call> calls;
  // Empty until the code under test registers its callback; invoking an empty std::function throws
  // std::bad_function_call.
  std::function<void()> initialized;
  ads::FullscreenAdCallbacks interstitial, rewarded;
  ads::ViewAdCallbacks banner, mrec;
  // Loading does not set these and showing does not clear them, so a test changes them at the
  // moments it needs.
  bool interstitialReady = false, rewardedReady = false;

  // Matches the whole text, so a position change is found only with the position name that
  // UpdateMRecPosition appends.
  std::vector<double> TimesOf(const std::string& what) const {
    std::vector<double> times;
    for (const auto& c : calls)
      if (c.what == what) times.push_back(c.at);
    return times;
  }
  int Count(const std::string& what) const { return static_cast<int>(TimesOf(what).size()); }
  static ads::AdInfo Info(const std::string& id) { return {id, "FakeNetwork", 0.5}; }

  void SetSdkKey(const std::string& key) override { Record("SetSdkKey", key); }
  void SetUserId(const std::string& id) override { Record("SetUserId", id); }
  void SetInitializedCallback(std::function<void()> cb) override { initialized = std::move(cb); }
  void InitializeSdk() override { Record("InitializeSdk", ""); }
  bool IsInitialized() const override { return true; }
  void ShowMediationDebugger() override { Record("ShowMediationDebugger", ""); }
  // The flag goes into the adUnitId field as "true" or "false", as there is no unit to name.
  void SetDoNotSell(bool v) override { Record("SetDoNotSell", v ? "true" : "false"); }
  void SetHasUserConsent(bool v) override { Record("SetHasUserConsent", v ? "true" : "false"); }
  void SetInterstitialCallbacks(ads::FullscreenAdCallbacks cb) override { interstitial = std::move(cb); }
  void LoadInterstitial(const std::string& id) override { Record("LoadInterstitial", id); }
  bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
  void ShowInterstitial(const std::string& id) override { Record("ShowInterstitial", id); }
  void SetRewardedCallbacks(ads::FullscreenAdCallbacks cb) override { rewarded = std::move(cb); }
  void LoadRewardedAd(const std::string& id) override { Record("LoadRewardedAd", id); }
  bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
  void ShowRewardedAd(const std::string& id) override { Record("ShowRewardedAd", id); }
  void SetBannerCallbacks(ads::ViewAdCallbacks cb) override { banner = std::move(cb); }
  void CreateBanner(const std::string& id, ads::AdViewPosition) override { Record("CreateBanner", id); }
  // A fully transparent black gets a name of its own, so a test can tell clearing the background
  // from colouring it.
  void SetBannerBackgroundColor(const std::string& id, kit::Color c) override {
    Record(c == kit::Color{0, 0, 0, 0} ? "ClearBannerBackground" : "SetBannerBackgroundColor", id);
  }
  void ShowBanner(const std::string& id) override { Record("ShowBanner", id); }
  void HideBanner(const std::string& id) override { Record("HideBanner", id); }
  void SetMRecCallbacks(ads::ViewAdCallbacks cb) override { mrec = std::move(cb); }
  void CreateMRec(const std::string& id, ads::AdViewPosition) override { Record("CreateMRec", id); }
  void ShowMRec(const std::string& id) override { Record("ShowMRec", id); }
  void HideMRec(const std::string& id) override { Record("HideMRec", id); }
  void UpdateMRecPosition(const std::string& id, ads::AdViewPosition p) override {
    Record(std::string("UpdateMRecPosition:") + ads::AdViewPositionName(p), id);
  }

 private:
  void Record(const std::string& what, const std::string& id) {
    calls.push_back({what, id, kit::Clock::Main().RealTime()});
  }
};

}  // namespace zorbel::testing
