/*
 * Counts and logs each load request; no ad is fetched or shown here.
 */
#include "pointsystem/ingame/view/points/provisional_house_ad_loader.h"
#include "kit/log/log.h"

#include <cstdio>

namespace zorbel {

void ProvisionalHouseAdLoader::LoadQzAD() {
  ++_loadCount;
  kit::log::Info("house ad: load requested (no house-ad service yet)");
}

}  // namespace zorbel
