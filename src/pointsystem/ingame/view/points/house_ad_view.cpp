/*
 * Requests the house ad at scene start, raising the loader's flag first so later starts skip it.
 */
#include "pointsystem/ingame/view/points/house_ad_view.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel {

void HouseAdView::Start() {
  const bool firstLaunch = kit::PlayerPrefs::GetInt(kFirstLaunchKey, 0) == 0;
  if (firstLaunch || _loader.HasShowedHouseAd()) return;
  _loader.SetHasShowedHouseAd();
  _loader.LoadQzAD();
}

}  // namespace zorbel
