#pragma once
// The mediation settings of a build: the SDK key and the four ad-unit ids.
// An empty interstitial id switches mediation off for the run.
#include <string>

namespace zorbel {

struct MediationSettings {
  std::string sdkKey;
  std::string interstitialAdUnitId_A;
  std::string rewardedAdUnitId_A;
  std::string bannerAdUnitId_A;
  std::string rectangleAdUnitId_A;
  // Development builds open the SDK's mediation debugger at start.
  bool isDevelopment = false;
};

}  // namespace zorbel
