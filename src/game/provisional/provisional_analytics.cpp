#include "game/provisional/provisional_analytics.h"

#include <cstdio>

namespace zorbel {

void ProvisionalAnalyticsManager::SendEvent(const std::vector<std::string>& values) {
  std::string joined;
  for (const std::string& v : values) joined += (joined.empty() ? "" : ":") + v;
  std::fprintf(stderr, "[provisional] SendEvent %s\n", joined.c_str());
}

void ProvisionalAnalyticsManager::SetSegment(const std::string& name) {
  std::fprintf(stderr, "[provisional] SetSegment %s\n", name.c_str());
}

void ProvisionalAnalyticsManager::SendRewardEvent(const std::string& optionStr) {
  std::fprintf(stderr, "[provisional] SendRewardEvent %s\n", optionStr.c_str());
}

void ProvisionalFirstSessionSegmetnsManager::SetSegmentsWithChecks(int showCubeNum) {
  std::fprintf(stderr, "[provisional] SetSegmentsWithChecks %d\n", showCubeNum);
}

}  // namespace zorbel
