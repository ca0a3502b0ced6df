/*
 * Turns the game's reports into calls on the analytics SDK, joining an event's values into one id.
 */
#include "analytics/analytics_manager.h"

#include "kit/log/log.h"

namespace zorbel {

std::string AnalyticsManager::JoinEventId(const std::vector<std::string>& values) {
  std::string id;
  for (const std::string& value : values) {
    // The test is on the id so far: {"", "a"} gives "a", but {"a", ""} gives "a:".
    if (!id.empty()) id += ":";
    id += value;
  }
  return id;
}

void AnalyticsManager::SendEvent(const std::vector<std::string>& values) {
  _analytics.AddDesignEvent(JoinEventId(values));
}

void AnalyticsManager::SetABTestName(const std::string& name) {
  _analytics.SetCustomDimension01(name);
  kit::log::Debug("SetCustomDimension01 %s", kit::log::Excerpt(name).c_str());
}

}  // namespace zorbel
