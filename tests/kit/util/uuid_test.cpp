/*
 * Draws 5000 ids, matches each against the lower-case version 4 form, and collects them in a set,
 * where a repeated id would lower the final count.
 */
#include "kit/util/uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace kit {
namespace {

TEST(Uuid, IsCanonicalVersion4AndUnique) {
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 5000; ++i) {
    std::string id = NewUuid();
    ASSERT_TRUE(std::regex_match(id, form)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 5000u);
}

}  // namespace
}  // namespace kit
