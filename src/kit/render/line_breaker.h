#pragma once
// The Unicode line-breaking algorithm (UAX #14, Unicode 15.0: rules LB1 to
// LB31, numbers kept whole as in the standard's regular-expression form of
// LB25). Any sequence of code points is taken, however malformed: values
// that are not characters break like letters.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {

enum class LineBreak : std::uint8_t {
  kNone,       // the line may not end here
  kAllowed,    // the line may end here
  kMandatory,  // the line ends here (after a line or paragraph separator)
};

enum class LineBreakRules : std::uint8_t {
  // The algorithm as published: ambiguous-width characters (AI) are letters,
  // small kana and the prolonged sound mark (CJ) are non-starters.
  kDefault,
  // East Asian text, as the game has always laid it out: AI and CJ are
  // ideographs (the text layout keeps small kana off the start of a line
  // itself, by its own rule).
  kJapanese,
};

// breaks[i] is the opportunity after text[i]; the last is kMandatory (the
// end of the text). Empty text gives no breaks.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, LineBreakRules rules = LineBreakRules::kJapanese);

}  // namespace kit
