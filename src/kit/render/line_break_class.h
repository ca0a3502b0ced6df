#pragma once
// The line-breaking class of every code point (Unicode's Line_Break
// property), from the table that tools/generate_line_break_table.py writes.
// SA, SG and XX are resolved there already (to CM or AL); AI and CJ are left
// for the breaker's rules to resolve.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kit {

// The order is the generator's (its CLASSES list).
// clang-format off
enum class LineBreakClass : std::uint8_t {
  BK, CR, LF, CM, NL, WJ, ZW, GL, SP, ZWJ, B2, BA, BB, HY, CB, CL,
  CP, EX, IN, NS, OP, QU, IS, NU, PO, PR, SY, AI, AL, CJ, EB, EM,
  H2, H3, HL, ID, JL, JV, JT, RI,
};
// clang-format on

struct LineBreakProperty {
  LineBreakClass cls = LineBreakClass::AL;
  bool east_asian_wide = false;        // East_Asian_Width F, W or H (set on OP and CP only)
  bool unassigned_pictograph = false;  // Extended_Pictographic, not yet assigned
};

// Any value is taken: surrogates, U+FFFF and values past U+10FFFF are AL.
LineBreakProperty LineBreakPropertyOf(char32_t c);
// The same for each code point of a text, into out[0 .. text.size()).
void LineBreakPropertiesOf(std::u32string_view text, LineBreakProperty* out);

// The Unicode version the table was made from ("15.0.0").
const char* LineBreakUnicodeVersion();

namespace line_break_table {
inline constexpr std::uint8_t kClassMask = 0x3F;
inline constexpr std::uint8_t kEastAsianWide = 0x40;
inline constexpr std::uint8_t kUnassignedPictograph = 0x80;
extern const char kUnicodeVersion[];
extern const std::size_t kRanges;
extern const std::uint32_t kStarts[];
extern const std::uint8_t kValues[];
}  // namespace line_break_table

}  // namespace kit
