#include "kit/render/text_layout.h"

#include <cstdint>

#include "kit/render/line_breaker.h"

namespace kit {
namespace {

struct Glyph {
  char32_t code;
  std::string_view bytes;
};

// Decodes one code point at the start of s. Only well-formed UTF-8 is taken
// (no overlong forms, surrogates or code points past U+10FFFF); anything else
// takes one byte and gives U+FFFD.
Glyph DecodeOne(std::string_view s) {
  auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t b0 = byte(0);
  if (b0 < 0x80) return {b0, s.substr(0, 1)};
  std::size_t len = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  }
  const Glyph invalid{0xFFFD, s.substr(0, 1)};
  if (len == 0 || len > s.size() || byte(1) < low || byte(1) > high) return invalid;
  char32_t code = b0 & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return invalid;
    code = (code << 6) | (byte(i) & 0x3F);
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

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Small kana and the prolonged sound mark (line-break class CJ). The breaker's
// Japanese rules take them as ideographs (a break may come before them);
// Japanese text is laid out strictly here, as non-starters.
bool IsConditionalStarter(char32_t c) {
  switch (c) {
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x3095:
    case 0x3096:
    case 0x30A1:
    case 0x30A3:
    case 0x30A5:
    case 0x30A7:
    case 0x30A9:
    case 0x30C3:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0x30EE:
    case 0x30F5:
    case 0x30F6:
    case 0x30FC:
      return true;
    default:
      return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
  }
}

// Characters that belong to the one before them: a split between characters
// never comes before one (accents, voicing marks, variation selectors, ZWJ).
bool JoinsPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 ||
         c == 0x309A || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Marks that should not begin a line even when a too-long piece is split
// between characters.
bool AvoidAtLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing = U"、。，．・：；？！」』）］｝〉》】〕〙〗)]},.!?:;%";
  return IsConditionalStarter(c) || kClosing.find(c) != std::u32string_view::npos;
}

// Number of glyphs of a bullet at the paragraph's start, with the spaces
// after it; 0 when the paragraph does not start with one (or is nothing else).
std::size_t BulletLength(const std::vector<Glyph>& g) {
  std::size_t n = 0;
  if (g.empty()) return 0;
  char32_t c = g[0].code;
  if (c == U'・' || c == U'•' || c == U'※' || (c >= U'①' && c <= U'⑳')) {
    n = 1;
  } else if (c == U'-' && g.size() > 1 && IsSpace(g[1].code)) {
    n = 1;
  } else {
    while (n < g.size() && n < 3 && g[n].code >= '0' && g[n].code <= '9') ++n;
    if (n == 0 || n >= g.size() || (g[n].code != '.' && g[n].code != ')')) return 0;
    ++n;
    if (n >= g.size() || !IsSpace(g[n].code)) return 0;
  }
  while (n < g.size() && IsSpace(g[n].code)) ++n;
  return n < g.size() ? n : 0;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty()) {
    if (s.back() == ' ' || s.back() == '\t') {
      s.remove_suffix(1);
    } else if (s.size() >= 3 && s.substr(s.size() - 3) == "\xE3\x80\x80") {  // U+3000
      s.remove_suffix(3);
    } else {
      break;
    }
  }
  return s;
}

// Where a line may end before each glyph: opportunities[k] is true when a
// line may break between glyph k-1 and glyph k.
std::vector<bool> BreakOpportunities(const std::vector<Glyph>& glyphs) {
  std::u32string codes;
  codes.reserve(glyphs.size());
  for (const Glyph& g : glyphs) codes.push_back(g.code);
  std::vector<LineBreak> breaks = FindLineBreaks(codes, LineBreakRules::kJapanese);
  std::vector<bool> out(glyphs.size(), false);
  for (std::size_t k = 1; k < glyphs.size(); ++k) {
    out[k] = breaks[k - 1] != LineBreak::kNone;
    if (IsConditionalStarter(glyphs[k].code) && !IsSpace(glyphs[k - 1].code)) out[k] = false;
  }
  return out;
}

class ParagraphFiller {
 public:
  ParagraphFiller(float max_width, const MeasureWidth& measure, std::vector<TextLine>& out)
      : max_width_(max_width), measure_(measure), out_(out) {}

  void SetHangingIndent(float indent) { hanging_ = indent; }

  // Adds a piece the line may not break inside (unless it alone is too wide).
  void AddPiece(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
    std::string piece;
    for (std::size_t k = begin; k < end; ++k) piece.append(glyphs[k].bytes);
    if (wrapped_ && line_.empty()) {
      while (begin < end && IsSpace(glyphs[begin].code)) piece.erase(0, glyphs[begin++].bytes.size());
      if (piece.empty()) return;
    }
    if (Fits(line_ + piece)) {
      line_ += piece;
      return;
    }
    // Spaces that open a paragraph indent its first word; when the word does
    // not fit beside them they go, rather than make an empty line.
    if (TrimEnd(line_).empty()) {
      line_.clear();
    } else {
      Flush();
    }
    if (Fits(piece)) {
      line_ = std::move(piece);
      return;
    }
    SplitByCharacter(glyphs, begin, end);
  }

  void Finish() {
    if (!line_.empty() || !wrapped_) Flush();
  }

 private:
  float Available() const { return max_width_ - (wrapped_ ? hanging_ : 0); }
  bool Fits(std::string_view text) const { return measure_(TrimEnd(text)) <= Available(); }

  void Flush() {
    std::string text(TrimEnd(line_));
    float width = text.empty() ? 0 : measure_(text);
    out_.push_back({std::move(text), wrapped_ ? hanging_ : 0, width});
    line_.clear();
    wrapped_ = true;
  }

  // The last resort for a piece wider than a whole line: as many characters
  // as fit on each line, a closing mark carried over with the character
  // before it where that is possible.
  void SplitByCharacter(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
    std::size_t line_begin = begin;
    for (std::size_t k = begin; k < end; ++k) {
      std::string candidate = line_ + std::string(glyphs[k].bytes);
      bool overflow = !line_.empty() && !JoinsPrevious(glyphs[k].code) && !Fits(candidate);
      if (!overflow) {
        line_ = std::move(candidate);
        continue;
      }
      std::size_t split = k;
      if (AvoidAtLineStart(glyphs[k].code) && k >= line_begin + 2) {
        split = k - 1;
        while (split > line_begin + 1 && (JoinsPrevious(glyphs[split].code) || AvoidAtLineStart(glyphs[split].code)))
          --split;
      }
      line_.clear();
      for (std::size_t j = line_begin; j < split; ++j) line_.append(glyphs[j].bytes);
      Flush();
      line_begin = split;
      while (line_begin < k + 1 && IsSpace(glyphs[line_begin].code)) ++line_begin;
      for (std::size_t j = line_begin; j <= k; ++j) line_.append(glyphs[j].bytes);
    }
  }

  float max_width_;
  const MeasureWidth& measure_;
  std::vector<TextLine>& out_;
  float hanging_ = 0;
  bool wrapped_ = false;  // at least one line of the paragraph is out
  std::string line_;
};

void WrapParagraph(std::string_view paragraph, float max_width, const MeasureWidth& measure, bool hanging,
                   std::vector<TextLine>& lines) {
  // Most paragraphs fit on one line: one measurement says so, where filling
  // piece by piece would measure every break opportunity on the way.
  if (std::string_view whole = TrimEnd(paragraph); !whole.empty()) {
    float width = measure(whole);
    if (width <= max_width) {
      lines.push_back({std::string(whole), 0, width});
      return;
    }
  }
  std::vector<Glyph> glyphs = Glyphs(paragraph);
  ParagraphFiller filler(max_width, measure, lines);
  if (glyphs.empty()) {
    filler.Finish();
    return;
  }
  std::vector<bool> breaks = BreakOpportunities(glyphs);
  if (std::size_t bullet = BulletLength(glyphs)) {
    // The bullet stays with the first piece of its text.
    for (std::size_t k = 1; k <= bullet; ++k) breaks[k] = false;
    std::string prefix;
    for (std::size_t k = 0; k < bullet; ++k) prefix.append(glyphs[k].bytes);
    std::string first(glyphs[bullet].bytes);
    float indent = measure(prefix + first) - measure(first);
    if (hanging && indent > 0 && indent <= max_width * 0.5f) filler.SetHangingIndent(indent);
  }
  std::size_t begin = 0;
  for (std::size_t k = 1; k <= glyphs.size(); ++k) {
    if (k < glyphs.size() && !breaks[k]) continue;
    filler.AddPiece(glyphs, begin, k);
    begin = k;
  }
  filler.Finish();
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  for (const Glyph& g : Glyphs(utf8)) out.push_back(g.code);
  return out;
}

float EstimateTextWidth(std::string_view utf8, float em) {
  float width = 0;
  for (const Glyph& g : Glyphs(utf8)) width += g.code < 0x80 ? em * 0.5f : em;
  return width;
}

namespace {

// The lines given out are well-formed UTF-8: each invalid byte becomes
// U+FFFD (EF BF BD), and so does U+FFFF, a noncharacter no font can draw
// (EF BF BF, as long).
bool NeedsRepair(std::string_view text) {
  while (!text.empty()) {
    Glyph g = DecodeOne(text);
    if ((g.code == 0xFFFD && g.bytes.size() == 1) || g.code == 0xFFFF) return true;
    text.remove_prefix(g.bytes.size());
  }
  return false;
}

std::string Repaired(std::string_view text) {
  std::string out = ValidUtf8(text);
  for (std::size_t at = out.find("\xEF\xBF\xBF"); at != std::string::npos; at = out.find("\xEF\xBF\xBF", at + 3))
    out.replace(at, 3, "\xEF\xBF\xBD");
  return out;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    Glyph g = DecodeOne(text);
    out.append(g.code == 0xFFFD && g.bytes.size() == 1 ? std::string_view("\xEF\xBF\xBD") : g.bytes);
    text.remove_prefix(g.bytes.size());
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    Glyph g = DecodeOne(text);
    if (g.code == 0xFFFD && g.bytes.size() == 1) return false;
    text.remove_prefix(g.bytes.size());
  }
  return true;
}

std::vector<TextLine> LayoutLines(std::string_view text, float max_width, const MeasureWidth& measure,
                                  bool hanging_indent) {
  std::string repaired;
  std::string_view utf8 = text;
  if (NeedsRepair(text)) {
    repaired = Repaired(text);
    utf8 = repaired;
  }
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (max_width <= 0) {
      lines.push_back({std::string(paragraph), 0, paragraph.empty() ? 0 : measure(paragraph)});
    } else {
      WrapParagraph(paragraph, max_width, measure, hanging_indent, lines);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> WrapText(std::string_view utf8, float max_width, const MeasureWidth& measure) {
  std::vector<std::string> texts;
  for (TextLine& line : LayoutLines(utf8, max_width, measure)) texts.push_back(std::move(line.text));
  return texts;
}

}  // namespace kit
