#pragma once
// The scene's house-advert objects: "QzAdView" with its QzAdCode (the
// server address and registration ids of the build) and the loading
// spinner "HouseAdSpinner" on a small disc, which takes no touches.
#include <string>

#include "ads/house/qz_ad_code.h"
#include "kit/render/image.h"
#include "kit/scene/scene.h"
#include "ui/layers.h"

namespace zorbel {

struct HouseAdSettings {
  std::string url;  // the house-ad server's base address
  std::string idIos;
  std::string idAndroid;
  kit::ImageLimits image;  // the largest picture decoded
};

inline constexpr int kHouseAdSpinnerSortingOrder = ui::Order(ui::Layer::HouseAdSpinner);

QzAdCode* MakeQzAdView(kit::Scene& scene, QzADManager& manager, const HouseAdSettings& settings);

}  // namespace zorbel
