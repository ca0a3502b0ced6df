#include "kit/render/line_break_class.h"

#include <algorithm>
#include <array>

namespace kit {
namespace {

LineBreakProperty Unpack(std::uint8_t v) {
  return {static_cast<LineBreakClass>(v & line_break_table::kClassMask), (v & line_break_table::kEastAsianWide) != 0,
          (v & line_break_table::kUnassignedPictograph) != 0};
}

std::uint8_t LookUp(char32_t c) {
  const std::uint32_t* starts = line_break_table::kStarts;
  const std::uint32_t* end = starts + line_break_table::kRanges;
  const std::uint32_t* next = std::upper_bound(starts, end, static_cast<std::uint32_t>(c));
  return line_break_table::kValues[next - starts - 1];  // kStarts[0] is 0
}

// Most text the game lays out is ASCII, kana and kanji: their classes come
// from an array (40 KB) instead of a search of the whole table.
constexpr char32_t kDirect = 0xA000;

const std::array<std::uint8_t, kDirect>& DirectValues() {
  static const auto values = [] {
    std::array<std::uint8_t, kDirect> v{};
    for (char32_t c = 0; c < kDirect; ++c) v[c] = LookUp(c);
    return v;
  }();
  return values;
}

}  // namespace

LineBreakProperty LineBreakPropertyOf(char32_t c) {
  if (c < kDirect) return Unpack(DirectValues()[c]);
  if (c > 0x10FFFF) return {};
  return Unpack(LookUp(c));
}

void LineBreakPropertiesOf(std::u32string_view text, LineBreakProperty* out) {
  const std::array<std::uint8_t, kDirect>& direct = DirectValues();
  for (char32_t c : text) {
    *out++ = c < kDirect ? Unpack(direct[c]) : c > 0x10FFFF ? LineBreakProperty{} : Unpack(LookUp(c));
  }
}

const char* LineBreakUnicodeVersion() { return line_break_table::kUnicodeVersion; }

}  // namespace kit
