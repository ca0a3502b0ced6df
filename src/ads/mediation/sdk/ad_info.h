#pragma once
// What the mediation SDK tells about one served advert.
#include <string>

namespace zorbel::ads {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  double revenue = 0;  // in dollars, for revenue callbacks
};

}  // namespace zorbel::ads
