#pragma once
// Line breaking of UTF-8 text for a maximum width, at the break opportunities
// of the Unicode line-breaking algorithm (line_breaker.h): Japanese may break
// between kana and kanji but never before closing brackets and marks
// (」）。、) nor after opening ones; Latin words, numbers with their unit
// ("100pt") and URLs break only where the algorithm allows (spaces, after
// "/" and similar). Small kana and the prolonged sound mark (ッ, ぁ, ー) are
// laid out strictly: they never start a line. A piece between two
// opportunities that alone is wider than the line is split between
// characters as a last resort, so no line is ever wider than max_width.
// '\n' always breaks. Malformed UTF-8 is laid out with U+FFFD in place of
// each invalid byte, and so is U+FFFF (a noncharacter no font draws).
//
// A paragraph that starts with a bullet ("・", "•", "※", "- ", "1. ")
// continues its wrapped lines under the text after the bullet (a hanging
// indent), and those lines are narrower by the indent.
//
// Measure functions return widths in any unit consistent with max_width.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

using MeasureWidth = std::function<float(std::string_view utf8)>;

struct TextLine {
  std::string text;  // without the spaces at a wrapped end
  float indent = 0;  // from the block's left edge (lines under a bullet)
  float width = 0;   // of `text` alone, in measure units
  float Right() const { return indent + width; }
};

// max_width <= 0 splits at '\n' only. Spaces at a wrapped line end are dropped,
// and a wrapped line never starts with one. Without hanging_indent (centred
// or right-aligned blocks) the lines under a bullet have the full width and
// no indent.
std::vector<TextLine> LayoutLines(std::string_view utf8, float max_width, const MeasureWidth& measure,
                                  bool hanging_indent = true);

// The texts of LayoutLines, for callers that place lines themselves.
std::vector<std::string> WrapText(std::string_view utf8, float max_width, const MeasureWidth& measure);

// Splits UTF-8 into code points; invalid bytes decode as U+FFFD one by one.
// Well-formed means no overlong forms, no surrogates, nothing past U+10FFFF.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);
// The text with each invalid byte replaced by U+FFFD (EF BF BD).
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

// A font-free width estimate: half an em for ASCII, a full em otherwise.
float EstimateTextWidth(std::string_view utf8, float em);

}  // namespace kit
