/*
 * Compares the portable float formatting and parsing with the standard library's to_chars and
 * from_chars, which serve as the reference. Chosen edge cases come first, and formatting is also
 * tried on 200000 random bit patterns from a fixed seed.
 */
#include "kit/util/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

std::string LibraryText(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// Copying the bytes reaches every float, including subnormals, infinities and NaNs, without
// breaking the aliasing rules.
float FromBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// The portable text is the one the browser build writes into stored files
// and JSON: it must be the library's, character for character.
TEST(FloatText, PortableTextIsTheLibrarysShortestText) {
  const float cases[] = {0.0f, -0.0f, 0.1f, 1.0f, 100.0f, 1e5f, 123456.0f, 1234567.0f, 1e7f, 1.5e7f, 16777216.0f,
                         1e30f, -2.5e-5f, 0.001f, 1e-4f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 0.3f, 2.0f / 3};
  for (float f : cases) EXPECT_EQ(kit::detail::PortableFloatText(f), LibraryText(f)) << LibraryText(f);
  std::mt19937 random(7);
  int differences = 0;
  for (int i = 0; i < 200000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random());
    float f = FromBits(bits);
    if (!std::isfinite(f)) continue;
    // The counter rises only on a mismatch, so all are counted but just the first four are
    // printed.
    if (kit::detail::PortableFloatText(f) != LibraryText(f) && ++differences < 5) {
      ADD_FAILURE() << "bits " << std::hex << bits << ": " << kit::detail::PortableFloatText(f) << " vs "
                    << LibraryText(f);
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(kit::detail::PortableFloatText(std::numeric_limits<float>::infinity()), "inf");
}

TEST(FloatText, PortableParseAcceptsWhatTheLibraryAccepts) {
  const char* cases[] = {"0", "-0", "1.5", ".5", "5.", "1e3", "1E-3", "-2.5e+7", "3.4028235e38", "inf", "nan",
                         "",  "+1", " 1", "1 ", "0x10", "1e", "1e+", "--1", "1.2.3", "abc", "1e39", "-1e39"};
  for (const char* text : cases) {
    // No case parses to -7, so a changed value after a refusal shows that the output was written.
    float library = -7, portable = -7;
    std::string_view view(text);
    auto [ptr, ec] = std::from_chars(view.data(), view.data() + view.size(), library);
    // from_chars stops at the first character it cannot use: "1e" gives 1 with the "e" left over.
    // Requiring the end of the text turns such partial matches into refusals.
    bool library_ok = ec == std::errc() && ptr == view.data() + view.size() && !view.empty();
    bool portable_ok = kit::detail::PortableParseFloat(view, portable);
    EXPECT_EQ(portable_ok, library_ok) << '"' << text << '"';
    // NaN differs from itself, so only acceptance is compared for it.
    if (library_ok && portable_ok && !std::isnan(library)) {
      EXPECT_EQ(portable, library) << text;
    }
    if (!portable_ok) {
      EXPECT_EQ(portable, -7) << "changed on refusal: " << text;
    }
  }
}

}  // namespace
