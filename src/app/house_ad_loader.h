#pragma once
// The house-ad service as the game's house-ad view asks for it: the run's
// "already asked" flag and the load through the scene's QzAdCode.
#include "ads/mediation/ad_util.h"
#include "pointsystem/ingame/view/points/i_house_ad_loader.h"

namespace zorbel {

class QzAdCode;

class HouseAdLoader : public IHouseAdLoader {
 public:
  // `code` must outlive the loader.
  explicit HouseAdLoader(QzAdCode& code) : _code(code) {}
  bool HasShowedHouseAd() const override { return AdUtil().HasShowedHouseAd(); }
  void SetHasShowedHouseAd() override { AdUtil().SetHasShowedHouseAd(true); }
  void LoadQzAD() override;

 private:
  QzAdCode& _code;
};

}  // namespace zorbel
