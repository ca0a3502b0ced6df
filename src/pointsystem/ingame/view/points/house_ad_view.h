#pragma once
// Asks for the house ad once per run when the game scene starts, except on
// the app's very first launch ("IsFirstLaunch" still 0).
#include "kit/scene/component.h"
#include "pointsystem/ingame/view/points/i_house_ad_loader.h"

namespace zorbel {

class HouseAdView : public kit::Component {
 public:
  static constexpr const char* kFirstLaunchKey = "IsFirstLaunch";

  // `loader` must outlive the view.
  explicit HouseAdView(IHouseAdLoader& loader) : _loader(loader) {}
  void Start() override;

 private:
  IHouseAdLoader& _loader;
};

}  // namespace zorbel
