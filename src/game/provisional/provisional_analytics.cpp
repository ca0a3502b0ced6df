/*
 * Writes analytics calls to the log as text and keeps no state between them.
 */
#include "game/provisional/provisional_analytics.h"
#include "kit/log/log.h"

#include <cstdio>

namespace zorbel {

void ProvisionalAnalyticsManager::SendEvent(const std::vector<std::string>& values) {
  std::string joined;
  // The separator goes in only once some text is present: {"max_cube", "max_cube_13"} becomes
  // "max_cube:max_cube_13", and empty values at the front leave no colon.
  for (const std::string& v : values) joined += (joined.empty() ? "" : ":") + v;
  kit::log::Info("[provisional] SendEvent %s", joined.c_str());
}

void ProvisionalAnalyticsManager::SetSegment(const std::string& name) {
  kit::log::Info("[provisional] SetSegment %s", name.c_str());
}

void ProvisionalAnalyticsManager::SendRewardEvent(const std::string& optionStr) {
  kit::log::Info("[provisional] SendRewardEvent %s", optionStr.c_str());
}

void ProvisionalFirstSessionSegmetnsManager::SetSegmentsWithChecks(int showCubeNum) {
  kit::log::Info("[provisional] SetSegmentsWithChecks %d", showCubeNum);
}

}  // namespace zorbel
