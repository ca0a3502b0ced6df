#pragma once
// The point history as the presenter receives it: earned entries first, in
// the service's order, then exchanges.
#include <string>
#include <vector>

#include "pointsystem/screens/common/ps_clock.h"

namespace zorbel::screens {

struct PointHistorytViewSignal {
  struct Record {
    IPsClock::TimePoint Date;
    std::string Status;
    std::string Point;
  };
  std::vector<Record> Records;
};

}  // namespace zorbel::screens
