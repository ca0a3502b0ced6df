#pragma once
// The callbacks of one full-screen format (interstitial or rewarded video).
// The SDK calls them on the main thread, never from inside the call that
// caused them. Any of them may be left empty.
#include <functional>
#include <string>

#include "ads/mediation/sdk/ad_info.h"

namespace zorbel::ads {

struct FullscreenAdCallbacks {
  using Info = std::function<void(const std::string& adUnitId, const AdInfo& info)>;
  Info onLoaded;
  std::function<void(const std::string& adUnitId, const std::string& error)> onLoadFailed;
  Info onDisplayed;
  std::function<void(const std::string& adUnitId, const std::string& error, const AdInfo& info)> onDisplayFailed;
  Info onClicked;
  Info onHidden;
  Info onRevenuePaid;
  // Rewarded videos only.
  Info onRewardReceived;
};

}  // namespace zorbel::ads
