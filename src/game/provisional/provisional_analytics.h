#pragma once
// Stand-ins for the analytics services: one "[provisional]" line per call.
#include "shared/analytics/i_analytics_manager.h"
#include "shared/analytics/i_first_session_segmetns_manager.h"

namespace zorbel {

class ProvisionalAnalyticsManager : public IAnalyticsManager {
 public:
  void SendEvent(const std::vector<std::string>& values) override;
  void SetSegment(const std::string& name) override;
  void SendRewardEvent(const std::string& optionStr) override;
};

class ProvisionalFirstSessionSegmetnsManager : public IFirstSessionSegmetnsManager {
 public:
  void SetSegmentsWithChecks(int showCubeNum) override;
};

}  // namespace zorbel
