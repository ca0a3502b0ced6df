/*
 * Runs pairs of version strings through a static comparison that answers false only when the app
 * is behind.
 */
#include <gtest/gtest.h>

#include "app/version_check_manager.h"

namespace zorbel {
namespace {

TEST(VersionCheckManager, ComparesVersionsWithoutDots) {
  struct Case {
    const char* app;
    const char* latest;
    bool newer;
  };
  // Without dots 1.2.0 is 120, which beats 119 but not 121. Equal versions give true, and so does
  // a string that is empty on either side.
  const Case cases[] = {
      {"1.0.0", "1.0.1", false},                                                     // an update is due
      {"1.0.0", "1.0.0", true},  {"1.2.0", "1.1.9", true}, {"1.2.0", "121", false},  // compared as 120 against 121
      {"1.0.0a", "2.0.0", true},                                                     // unreadable never blocks
      {"1.0.0", "", true},       {"", "1.0.0", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VersionCheckManager::IsNewerVersion(c.app, c.latest), c.newer) << c.app << " vs " << c.latest;
}

}  // namespace
}  // namespace zorbel
