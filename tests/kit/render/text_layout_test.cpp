#include "kit/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit {
namespace {

// One unit per code point, so widths are character counts.
float Count(std::string_view s) { return static_cast<float>(DecodeUtf8(s).size()); }

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added space ends the last word, which would otherwise never be pushed; runs of spaces give
  // no empty words.
  for (char c : text + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// A width of 0 means no limit, so only newlines break the text.
struct WrapCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(WrapText, BreaksAtTheLineBreakingOpportunities) {
  // In the closing mark case three units would hold あいう, but 。 may not start the next line, so う
  // moves down with it and the first line keeps only two characters.
  const WrapCase cases[] = {
      {"fits", "こんにちは", 5, {"こんにちは"}},
      {"japanese between characters", "ポイントを交換", 4, {"ポイント", "を交換"}},
      {"closing mark stays on the line", "あいう。えお", 3, {"あい", "う。え", "お"}},
      {"small kana never starts a line", "あいっと", 2, {"あ", "いっ", "と"}},
      {"prolonged sound mark never starts a line", "コーヒーカップ", 3, {"コー", "ヒー", "カップ"}},
      {"opening bracket never ends a line", "ああ「履歴」", 3, {"ああ", "「履", "歴」"}},
      {"closing bracket and comma stay together", "はい」、いいえ", 3, {"は", "い」、", "いいえ"}},
      {"latin at spaces", "gift codes can be copied", 10, {"gift codes", "can be", "copied"}},
      {"number with its unit", "get 100pt now", 6, {"get", "100pt", "now"}},
      {"long word split", "abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},
      {"mixed", "コードはcode", 5, {"コードは", "code"}},
      {"url at its slashes", "see https://a.example/help/x", 10, {"see", "https://", "a.example/", "help/x"}},
      {"newline always breaks", "ab\ncd", 10, {"ab", "cd"}},
      {"carriage return before newline", "ab\r\ncd", 10, {"ab", "cd"}},
      {"no width splits at newlines only", "a long line\nnext", 0, {"a long line", "next"}},
      {"empty", "", 5, {""}},
      {"empty paragraph kept", "a\n\nb", 5, {"a", "", "b"}},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(WrapText(c.text, c.width, Count), c.lines) << c.name;
}

// Over many widths: no line is wider than the box, no line but a
// paragraph's first starts with a closing mark, small kana or the prolonged
// sound mark, and nothing is lost but the spaces at the breaks.
TEST(LayoutLines, NoLineWiderThanTheBoxNorStartingWithAClosingMark) {
  const char* texts[] = {
      "「ゲームをダウンロード」してください。ショッピングでポイントがたまります（最大100pt）。",
      "通信エラーが発生しました。電波の良いところで、もう一度お試しください。",
      "ミッションをクリアするとポイントがもらえます！ちょっとしたスキマ時間に、ぜひチャレンジしてね。",
      "このアプリはversion 2.0.1です。詳しくはhttps://example.com/zorbel/help/points?lang=ja&from=appをご覧ください。",
  };
  const std::u32string kNotFirst = U"」。、）ぁぃぅぇぉっゃゅょァィゥェォッャュョー";
  for (const char* text : texts) {
    std::size_t expected = 0;
    // Spaces are left out on both sides of the comparison because those at a break are dropped.
    for (char32_t c : DecodeUtf8(text)) expected += c != ' ';
    // At width 3 a run such as t）。 just fills a line; any narrower, its two marks could not both
    // be kept off a line's start.
    for (float width = 3; width <= 20; ++width) {
      std::vector<TextLine> lines = LayoutLines(text, width, Count);
      std::size_t chars = 0;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        EXPECT_LE(line.Right(), width) << text << " at " << width << ": " << line.text;
        EXPECT_EQ(line.width, Count(line.text));
        std::vector<char32_t> cs = DecodeUtf8(line.text);
        ASSERT_FALSE(cs.empty()) << text << " at " << width;
        // Each text is a single paragraph, so every line after the first is a continuation and
        // falls under the rule.
        if (i > 0) {
          EXPECT_EQ(kNotFirst.find(cs[0]), std::u32string::npos) << text << " at " << width << ": " << line.text;
        }
        for (char32_t c : cs) chars += c != ' ';
      }
      EXPECT_EQ(chars, expected) << text << " at " << width;
    }
  }
}

TEST(LayoutLines, WordsAreNeverSplitWhenEachFits) {
  const std::string text = "Tap the claim button to receive 100pt, then open the exchange list.";
  // The longest word, exchange, has 8 letters, so from 9 up no word has a reason to be split.
  for (float width = 9; width <= 30; ++width) {
    std::vector<std::string> words;
    for (const std::string& line : WrapText(text, width, Count)) {
      EXPECT_LE(Count(line), width);
      // A word cut in two would come back as two entries here and make the lists differ.
      for (std::string& w : Words(line)) words.push_back(w);
    }
    EXPECT_EQ(words, Words(text)) << "at " << width;
  }
}

TEST(LayoutLines, AWordWiderThanTheBoxBreaksBetweenCharacters) {
  const std::string url = "https://example.com/averyveryverylongpathwithoutbreaks";
  std::vector<std::string> lines = WrapText("リンク " + url, 10, Count);
  std::string joined;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_LE(Count(lines[i]), 10) << lines[i];
    joined += lines[i];
  }
  EXPECT_EQ(lines[0], "リンク");
  EXPECT_EQ(joined, url);
  // A closing mark of a split piece goes to the next line with the character before it.
  EXPECT_EQ(WrapText("abcdefgh.", 8, Count), (std::vector<std::string>{"abcdefg", "h."}));
}

// Spaces that open a paragraph indent its first word, but never make an
// empty line of their own nor split a word that fits without them.
TEST(LayoutLines, SpacesOpeningAParagraphGoWhenTheFirstWordDoesNotFitBesideThem) {
  EXPECT_EQ(WrapText("  ab cd", 4, Count), (std::vector<std::string>{"  ab", "cd"}));
  EXPECT_EQ(WrapText("      prints the key", 7, Count), (std::vector<std::string>{"prints", "the key"}));
  EXPECT_EQ(WrapText("  (在庫切れ)", 3, Count), (std::vector<std::string>{"(在庫", "切れ)"}));
}

struct BulletCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::pair<std::string, float>> lines;  // text, indent
};

TEST(LayoutLines, ParagraphsUnderABulletHangFromTheTextAfterIt) {
  // The indent is the width of the bullet with its space, and later lines have that much less
  // room. With "1. " it is 3, which leaves 9 of 12 units: "menu and" takes 8 and "tap claim"
  // exactly 9. The last two cases show that a digit straight after the point or hyphen makes it no
  // bullet.
  const BulletCase cases[] = {
      {"middle dot", "・ポイントを交換できます", 6, {{"・ポイントを", 0}, {"交換できま", 1}, {"す", 1}}},
      {"bullet and space", "• 1日1回まで受け取れます", 7, {{"• 1日1回ま", 0}, {"で受け取れ", 2}, {"ます", 2}}},
      {"note mark", "※有効期限は30日です", 5, {{"※有効期限", 0}, {"は30日", 1}, {"です", 1}}},
      {"hyphen", "- tap to claim points", 8, {{"- tap to", 0}, {"claim", 2}, {"points", 2}}},
      {"numbered", "1. Open the menu and tap claim", 12, {{"1. Open the", 0}, {"menu and", 3}, {"tap claim", 3}}},
      {"per paragraph", "・あいうえ\nかきくけ", 3, {{"・あい", 0}, {"うえ", 1}, {"かきく", 0}, {"け", 0}}},
      {"not a bullet: decimal", "1.5倍のポイント", 4, {{"1.5倍", 0}, {"のポイン", 0}, {"ト", 0}}},
      {"not a bullet: minus", "-5 points off", 6, {{"-5", 0}, {"points", 0}, {"off", 0}}},
  };
  for (const BulletCase& c : cases) {
    std::vector<std::pair<std::string, float>> got;
    for (const TextLine& line : LayoutLines(c.text, c.width, Count)) got.emplace_back(line.text, line.indent);
    EXPECT_EQ(got, c.lines) << c.name;
  }
  // A centred block keeps the full width under its bullet.
  std::vector<TextLine> centred = LayoutLines("・あいうえお", 3, Count, false);
  ASSERT_EQ(centred.size(), 2u);
  EXPECT_EQ(centred[1].text, "うえお");
  EXPECT_EQ(centred[1].indent, 0);
}

TEST(DecodeUtf8, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xE3\x81\x82"), (std::vector<char32_t>{U'a', U'あ'}));
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "b\xE3\x81"),
            (std::vector<char32_t>{0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
  const std::string_view malformed[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                        "\xF5\x80\x80\x80"};
  for (std::string_view bytes : malformed) {
    EXPECT_EQ(DecodeUtf8(bytes), std::vector<char32_t>(bytes.size(), 0xFFFD)) << testing::PrintToString(bytes);
    EXPECT_FALSE(IsValidUtf8(bytes));
  }
  EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF\xEF\xBF\xBD"));
}

// The system's line breaker asserted on malformed sequences such as these
// (and took the program down with it): the layout repairs them first.
TEST(LayoutLines, MalformedUtf8IsLaidOutWithReplacementCharacters) {
  const std::string input("\x00\xEF\xFF\xFF", 4);
  std::vector<TextLine> lines = LayoutLines(input, 2, Count);
  std::string joined;
  for (const TextLine& line : lines) {
    EXPECT_TRUE(IsValidUtf8(line.text));
    joined += line.text;
  }
  EXPECT_EQ(joined, std::string("\x00\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 10));
  EXPECT_EQ(WrapText("a\xFF", 0, Count), (std::vector<std::string>{"a\xEF\xBF\xBD"}));
  // U+FFFF is the breaker's end-of-text marker: it asserted on it too.
  EXPECT_EQ(WrapText("\xEF\xBF\xBD\xEF\xBF\xBF", 1, Count), (std::vector<std::string>{"\xEF\xBF\xBD", "\xEF\xBF\xBD"}));
}

}  // namespace
}  // namespace kit
