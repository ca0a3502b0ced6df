#include "pointsystem/ingame/view/points/provisional_house_ad_loader.h"

#include <cstdio>

namespace zorbel {

void ProvisionalHouseAdLoader::LoadQzAD() {
  ++_loadCount;
  std::fputs("house ad: load requested (no house-ad service yet)\n", stderr);
}

}  // namespace zorbel
