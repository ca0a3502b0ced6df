#pragma once
// The callbacks of an advert that sits in the screen (banner or rectangle).
#include <functional>
#include <string>

#include "ads/mediation/sdk/ad_info.h"

namespace zorbel::ads {

struct ViewAdCallbacks {
  using Info = std::function<void(const std::string& adUnitId, const AdInfo& info)>;
  Info onLoaded;
  Info onClicked;
  Info onRevenuePaid;
};

}  // namespace zorbel::ads
