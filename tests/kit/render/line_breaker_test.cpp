#include "kit/render/line_breaker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/render/line_break_class.h"

namespace kit {
namespace {

// The breaks of a text as a string: '|' where a line may end, '!' where it
// must, '.' where it may not, one mark after each code point.
std::string Marks(std::u32string_view text, LineBreakRules rules = LineBreakRules::kJapanese) {
  std::string out;
  for (LineBreak b : FindLineBreaks(text, rules))
    out += b == LineBreak::kNone ? '.' : b == LineBreak::kAllowed ? '|' : '!';
  return out;
}

// Unicode's own test cases, from Debian's unicode-data when it is installed
// (the table was made from the same version).
TEST(FindLineBreaks, PassesTheUnicodeLineBreakTest) {
  std::ifstream in("/usr/share/unicode/auxiliary/LineBreakTest.txt");
  if (!in) GTEST_SKIP() << "unicode-data is not installed";
  std::string first;
  std::getline(in, first);
  if (first.find(std::string("LineBreakTest-") + LineBreakUnicodeVersion()) == std::string::npos)
    GTEST_SKIP() << "the installed test data is of another Unicode version than the table: " << first;
  int cases = 0, failed = 0;
  for (std::string line; std::getline(in, line);) {
    std::string data = line.substr(0, line.find('#'));
    std::istringstream fields(data);
    std::u32string text;
    std::vector<LineBreak> expected;
    for (std::string field; fields >> field;) {
      if (field == "\xC3\xB7") {  // ÷
        if (!text.empty()) expected.push_back(LineBreak::kAllowed);
      } else if (field == "\xC3\x97") {  // ×
        if (!text.empty()) expected.push_back(LineBreak::kNone);
      } else {
        text.push_back(static_cast<char32_t>(std::stoul(field, nullptr, 16)));
      }
    }
    if (text.empty()) continue;
    ++cases;
    std::vector<LineBreak> got = FindLineBreaks(text, LineBreakRules::kDefault);
    // The file marks the end of the text as a mere opportunity.
    ASSERT_EQ(got.back(), LineBreak::kMandatory);
    got.back() = LineBreak::kAllowed;
    // A mandatory break is a break to the file.
    for (LineBreak& b : got)
      if (b == LineBreak::kMandatory) b = LineBreak::kAllowed;
    if (got != expected && ++failed <= 20) ADD_FAILURE() << line;
  }
  EXPECT_GT(cases, 7000);
  EXPECT_EQ(failed, 0) << failed << " of " << cases << " cases differ";
  std::cout << "LineBreakTest " << LineBreakUnicodeVersion() << ": " << cases - failed << " of " << cases
            << " cases pass\n";
}

struct BreakCase {
  const char* name;
  std::u32string text;
  std::string japanese;  // the marks with LineBreakRules::kJapanese
  std::string standard;  // with kDefault
};

TEST(FindLineBreaks, JapaneseResolvesAmbiguousAndSmallKanaAsIdeographs) {
  const BreakCase cases[] = {
      // ※ and ① are ambiguous-width (AI): ideographs in Japanese, letters otherwise.
      {"note mark after a letter", U"a※b", "||!", "..!"},
      {"circled number", U"a①", "|!", ".!"},
      // っ and ー (CJ) may begin a line in Japanese; the layout forbids it itself.
      {"small kana", U"あっ", "|!", ".!"},
      {"prolonged sound mark", U"コーヒー", "|||!", ".|.!"},
  };
  for (const BreakCase& c : cases) {
    EXPECT_EQ(Marks(c.text), c.japanese) << c.name;
    EXPECT_EQ(Marks(c.text, LineBreakRules::kDefault), c.standard) << c.name;
  }
}

TEST(FindLineBreaks, KeepsTheGamesTextsTogetherWhereTheyMustBe) {
  const std::pair<std::u32string, std::string> expected[] = {
      {U"100pt", "....!"},
      {U"1,000pt", "......!"},
      {U"¥1,000", ".....!"},
      {U"(最大100pt)", ".||.....!"},
      {U"https://a.example/x?y=1", ".......|.........|.|..!"},
      {U"「履歴」を見る", ".|.|||!"},
      {U"はい。いいえ", "|.|||!"},
      {U"ab\ncd", "..!.!"},
      {U"a\r\nb", "..!!"},
      {U"go now", "..|..!"},
      {U"\u200Bab", "|.!"},
  };
  for (const auto& [text, marks] : expected) EXPECT_EQ(Marks(text), marks) << testing::PrintToString(text);
}

// Anything that is not a character breaks like a letter, and nothing may
// take the breaker down: marks with nothing to attach to, lone surrogates,
// U+FFFF, values past U+10FFFF, long runs that the rules look back over.
TEST(FindLineBreaks, TakesAnyCodePoints) {
  EXPECT_TRUE(FindLineBreaks(U"").empty());
  const std::u32string odd = {0x0301, 0xD800, 0xDFFF, 0xFFFF, 0xFFFE, 0x110000, 0xFFFFFFFF, 0x200D, 0x1F1E6};
  std::vector<LineBreak> got = FindLineBreaks(odd);
  ASSERT_EQ(got.size(), odd.size());
  EXPECT_EQ(got.back(), LineBreak::kMandatory);
  EXPECT_EQ(LineBreakPropertyOf(0x110000).cls, LineBreakClass::AL);
  EXPECT_EQ(LineBreakPropertyOf(0xFFFF).cls, LineBreakClass::AL);
  EXPECT_EQ(LineBreakPropertyOf(0xD800).cls, LineBreakClass::AL);
  for (char32_t c : {U' ', U'\u0301', U'1', U'/', U'\U0001F1E6'}) {
    std::u32string run(200000, c);
    EXPECT_EQ(FindLineBreaks(run).size(), run.size());
  }
  // Flags pair up: a break after every second regional indicator.
  EXPECT_EQ(Marks(U"\U0001F1EF\U0001F1F5\U0001F1FA\U0001F1F8\U0001F1EC"), ".|.|!");
}

}  // namespace
}  // namespace kit
