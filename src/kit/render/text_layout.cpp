#include "kit/render/text_layout.h"

#include <algorithm>
#include <cstdint>

namespace kit {
namespace {

struct Glyph {
  char32_t code;
  std::string_view bytes;
};

// Decodes one code point at the start of s; invalid or truncated sequences
// take one byte and give U+FFFD.
Glyph DecodeOne(std::string_view s) {
  auto b0 = static_cast<std::uint8_t>(s[0]);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || static_cast<std::size_t>(len) > s.size()) return {0xFFFD, s.substr(0, 1)};
  char32_t code = len == 1 ? b0 : b0 & (0x7F >> len);
  for (int i = 1; i < len; ++i) {
    auto b = static_cast<std::uint8_t>(s[i]);
    if ((b & 0xC0) != 0x80) return {0xFFFD, s.substr(0, 1)};
    code = (code << 6) | (b & 0x3F);
  }
  return {code, s.substr(0, len)};
}

std::vector<Glyph> Glyphs(std::string_view s) {
  std::vector<Glyph> out;
  while (!s.empty()) {
    Glyph g = DecodeOne(s);
    out.push_back(g);
    s.remove_prefix(g.bytes.size());
  }
  return out;
}

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters that must not begin a line (closing marks, small kana, prolonged sound mark).
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kSet =
      U"、。，．・：；？！ー」』）］｝〉》】〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ)]},.!?:;%";
  return kSet.find(c) != std::u32string_view::npos;
}

// Characters that must not end a line (opening brackets).
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kSet = U"「『（［｛〈《【〔([{";
  return kSet.find(c) != std::u32string_view::npos;
}

// A piece the greedy filler never splits (unless it alone is too wide).
struct Unit {
  std::string text;
  bool space = false;
};

std::vector<Unit> Units(const std::vector<Glyph>& glyphs) {
  std::vector<Unit> units;
  bool prev_wide = false;
  bool glue_next = false;  // the previous character was an opening bracket
  for (const Glyph& g : glyphs) {
    bool space = IsSpace(g.code);
    bool wide = IsWide(g.code);
    bool extend = false;
    if (!units.empty()) {
      const Unit& last = units.back();
      if (glue_next)
        extend = true;
      else if (space || last.space)
        extend = space && last.space;
      else if (NoLineStart(g.code))
        extend = true;
      else
        extend = !wide && !prev_wide;  // a Latin word goes on
    }
    if (extend) {
      units.back().text.append(g.bytes);
    } else {
      units.push_back({std::string(g.bytes), space});
    }
    prev_wide = wide;
    glue_next = NoLineEnd(g.code);
  }
  return units;
}

std::string TrimTrailingSpaces(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Splits a unit wider than the line into pieces that fit, character by character.
void BreakLongUnit(const std::string& text, float max_width, const MeasureWidth& measure,
                   std::vector<std::string>& lines, std::string& line) {
  for (const Glyph& g : Glyphs(text)) {
    std::string candidate = line + std::string(g.bytes);
    if (!line.empty() && measure(candidate) > max_width) {
      lines.push_back(line);
      line = std::string(g.bytes);
    } else {
      line = std::move(candidate);
    }
  }
}

void WrapParagraph(std::string_view paragraph, float max_width, const MeasureWidth& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  for (const Unit& unit : Units(Glyphs(paragraph))) {
    if (unit.space && line.empty() && !lines.empty()) continue;  // no leading space after a wrap
    std::string candidate = line + unit.text;
    if (measure(TrimTrailingSpaces(candidate)) <= max_width) {
      line = std::move(candidate);
      continue;
    }
    if (unit.space) continue;  // the break goes here; the space is dropped
    if (!line.empty()) {
      lines.push_back(TrimTrailingSpaces(line));
      line.clear();
    }
    if (measure(unit.text) <= max_width) {
      line = unit.text;
    } else {
      BreakLongUnit(unit.text, max_width, measure, lines, line);
    }
  }
  lines.push_back(TrimTrailingSpaces(line));
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  for (const Glyph& g : Glyphs(utf8)) out.push_back(g.code);
  return out;
}

std::vector<std::string> WrapText(std::string_view utf8, float max_width, const MeasureWidth& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? end : end - start);
    if (max_width <= 0) {
      lines.emplace_back(paragraph);
    } else {
      std::vector<std::string> wrapped;
      WrapParagraph(paragraph, max_width, measure, wrapped);
      lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace kit
