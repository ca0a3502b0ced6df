#pragma once
// One advert event for analytics: the network that served it and its ad unit.
#include <string>

namespace zorbel {

struct AdAnalyticsEventArg {
  std::string NetworkName;
  std::string Placement;
};

}  // namespace zorbel
