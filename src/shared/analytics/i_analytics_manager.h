#pragma once
// What game code reports to analytics. Fire-and-forget.
#include <string>
#include <vector>

namespace zorbel {

class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;
  // One design event: `values` joined with ":".
  virtual void SendEvent(const std::vector<std::string>& values) = 0;
  // Sets the first custom dimension.
  virtual void SetSegment(const std::string& name) = 0;
  // SendEvent of "watch_reward" and `optionStr`.
  virtual void SendRewardEvent(const std::string& optionStr) = 0;
};

}  // namespace zorbel
