#pragma once
// The run's counters of ad-bearing popups: how many were shown since the
// last interstitial, whether an interstitial came yet (after the first one
// the number of popups per interstitial changes), and whether the house
// advert was asked for. Nothing is stored; every AdUtil shares the counters.
#include "shared/ads/i_ad_util.h"

namespace zorbel {

class ConfigManager;

class AdUtil : public IAdUtil {
 public:
  // `settings`: the settings sheet the number of popups per interstitial is
  // read from (it must outlive the AdUtil); without it, its defaults.
  explicit AdUtil(const ConfigManager* settings = nullptr) : _settings(settings) {}

  int ShowPopupCount() const override { return Counters().showPopupCount; }
  void SetShowPopupCount(int count) override { Counters().showPopupCount = count; }
  bool HasShowAd() const { return Counters().hasShowAd; }
  void SetHasShowAd(bool value) override { Counters().hasShowAd = value; }
  bool HasShowedHouseAd() const { return Counters().hasShowedHouseAd; }
  void SetHasShowedHouseAd(bool value) { Counters().hasShowedHouseAd = value; }

  // Popups per interstitial: the first number until an interstitial came,
  // then the later one (both from the settings sheet).
  int GetShowAdPopupCount() const;
  bool HasOveredPopupCount() override;

  // A new run's counters (tests).
  static void ResetForTests() { Counters() = {}; }

 private:
  struct State {
    int showPopupCount = 0;
    bool hasShowAd = false;
    bool hasShowedHouseAd = false;
  };
  const ConfigManager* _settings;
  static State& Counters() {
    static State state;
    return state;
  }
};

}  // namespace zorbel
