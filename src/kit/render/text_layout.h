#pragma once
// Line breaking of UTF-8 text for a maximum width. Japanese (kana, kanji,
// full-width forms) may break between any two characters, except that
// closing punctuation (、。」) and small kana never start a line and opening
// brackets never end one; Latin words break at spaces and are split by
// character only when one word alone is wider than the line. '\n' always
// breaks. Measure functions return widths in any unit consistent with
// max_width.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

using MeasureWidth = std::function<float(std::string_view utf8)>;

// max_width <= 0 splits at '\n' only. Spaces at a wrapped line end are dropped.
std::vector<std::string> WrapText(std::string_view utf8, float max_width, const MeasureWidth& measure);

// Splits UTF-8 into code points; invalid bytes decode as U+FFFD one by one.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace kit
