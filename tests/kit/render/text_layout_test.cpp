#include "kit/render/text_layout.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

// One unit per code point, so widths are character counts.
float Count(std::string_view s) { return static_cast<float>(DecodeUtf8(s).size()); }

struct WrapCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(WrapText, BreaksJapaneseAnywhereAndLatinAtSpaces) {
  const WrapCase cases[] = {
      {"fits", "こんにちは", 5, {"こんにちは"}},
      {"japanese anywhere", "ポイントを交換", 4, {"ポイント", "を交換"}},
      {"closing mark stays on the line", "あいう。えお", 3, {"あい", "う。え", "お"}},
      {"small kana never starts a line", "あいっと", 2, {"あ", "いっ", "と"}},
      {"opening bracket never ends a line", "ああ「履歴」", 3, {"ああ", "「履", "歴」"}},
      {"latin at spaces", "gift codes can be copied", 10, {"gift codes", "can be", "copied"}},
      {"long word split", "abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},
      {"mixed", "コードはcode", 5, {"コードは", "code"}},
      {"newline always breaks", "ab\ncd", 10, {"ab", "cd"}},
      {"no width splits at newlines only", "a long line\nnext", 0, {"a long line", "next"}},
      {"empty", "", 5, {""}},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(WrapText(c.text, c.width, Count), c.lines) << c.name;
}

TEST(DecodeUtf8, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xE3\x81\x82"), (std::vector<char32_t>{U'a', U'あ'}));
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "b\xE3\x81"),
            (std::vector<char32_t>{0xFFFD, U'b', 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace kit
