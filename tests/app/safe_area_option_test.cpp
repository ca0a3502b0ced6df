/*
 * Runs option strings through ParseSafeArea, which reports success as an empty error string and
 * writes four numbers into the caller's array.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"

namespace zorbel {
namespace {

TEST(SafeAreaOption, ReadsFourNumbersAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The first two numbers may be zero or negative, but a third or fourth that is not above zero is
  // refused, as is nan.
  for (Case c : {Case{"0,88,540,838", true}, Case{"12.5, 40,515,880", true}, Case{"0,0,540,960", true},
                 Case{"-4,0,540,960", true}, Case{"0,88,540", false}, Case{"0,88,540,838,1", false},
                 Case{"0,88,0,838", false}, Case{"0,88,540,-1", false}, Case{"a,b,c,d", false}, Case{"", false},
                 Case{"0,,540,838", false}, Case{"0,88,540,nan", false}}) {
    std::array<float, 4> area{};
    std::string error = ParseSafeArea(c.text, area);
    EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
  }
  std::array<float, 4> area{};
  ASSERT_EQ(ParseSafeArea("0,88,540,838", area), "");
  EXPECT_EQ(area, (std::array<float, 4>{0, 88, 540, 838}));
}

}  // namespace
}  // namespace zorbel
