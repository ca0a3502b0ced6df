/*
 * Exercises the logger by capturing its lines in memory, by reading back a log file, and by
 * quoting outside text with Excerpt. A ScopedCapture stands at the top of a test's scope, so the
 * log calls after it land in Lines() in order. The minimum level and the log file are set by free
 * functions rather than through the capture, so a test that changes them sets them again before it
 * ends.
 */
#include "kit/log/log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// KIT_CHECK returns its second argument from this function when the condition fails, so 3 gives -1
// and the division is not reached; 8 passes and gives 4.
int CheckedHalf(int value) {
  KIT_CHECK(value % 2 == 0, -1, "odd value");
  return value / 2;
}

TEST(Log, CaptureTakesFormattedLinesWithoutTheirNewline) {
  kit::log::ScopedCapture capture;
  kit::log::Info("prefs: skipping malformed entry '%s'\n", "Key");
  kit::log::Error("%d of %d", 2, 3);
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0], "prefs: skipping malformed entry 'Key'");
  EXPECT_EQ(capture.Lines()[1], "2 of 3");
}

TEST(Log, LinesBelowTheMinimumLevelAreDropped) {
  kit::log::ScopedCapture capture;
  kit::log::Debug("hidden");
  kit::log::SetMinLevel(kit::log::Level::Debug);
  kit::log::Debug("shown");
  // Back to Info, or later tests in the same process would also log debug lines.
  kit::log::SetMinLevel(kit::log::Level::Info);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0], "shown");
}

TEST(Log, LongLinesAreKeptWhole) {
  kit::log::ScopedCapture capture;
  std::string long_text(3000, 'x');
  kit::log::Info("%s", long_text.c_str());
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0], long_text);
}

#if !defined(KIT_CHECK_ABORTS)
TEST(Log, CheckLogsItsPlaceAndReturnsTheFallback) {
  kit::log::ScopedCapture capture;
  EXPECT_EQ(CheckedHalf(8), 4);
  EXPECT_EQ(CheckedHalf(3), -1);
  // One line for two calls: the check that held, for 8, logs nothing.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_NE(capture.Lines()[0].find("log_test.cpp:"), std::string::npos);
  EXPECT_NE(capture.Lines()[0].find("odd value"), std::string::npos);
}
#else
TEST(LogDeathTest, CheckAbortsInTheSanitizerBuild) { EXPECT_DEATH(CheckedHalf(3), "odd value"); }
#endif

TEST(Log, FileCopyIsPrivateToThePlayer) {
  auto path = std::filesystem::temp_directory_path() / "kit_log_test.log";
  // A file left by an earlier run could supply the first line or keep its old permissions.
  std::filesystem::remove(path);
  {
    kit::log::ScopedCapture capture;
    ASSERT_TRUE(kit::log::SetFile(path.string()));
    kit::log::Warning("disk line");
    kit::log::SetFile("");
  }
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  // The file line carries a level prefix, which captured lines do not.
  EXPECT_EQ(line, "warning: disk line");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file type bits, leaving read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::filesystem::remove(path);
}

}  // namespace

namespace {

TEST(LogExcerpt, QuotesOutsideTextShortenedAndEscaped) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t max;
    std::string quoted;
  };
  // The control-character case passes its length, 9, because the literal holds a NUL that would
  // otherwise end the string after "a".
  const std::vector<Case> cases = {
      {"PlainTextUnchanged", "app_url missing", 200, "app_url missing"},
      {"LineBreaksCannotForgeALine", "x\r\nerror: forged", 200, "x\\r\\nerror: forged"},
      {"ControlsAndBackslash", std::string("a\0b\x1b[31m\\", 9), 200, "a\\x00b\\x1B[31m\\\\"},
      {"BytesThatAreNotUtf8", "ok\xff\xc3", 200, "ok\\xFF\\xC3"},
      {"HiddenCharacters", "a\u202Eb\u2028c\u0085", 200, "a\\u{202E}b\\u{2028}c\\u{0085}"},
      {"JapaneseKept", "読み込み", 200, "読み込み"},
      {"LongTextCutWithItsLength", std::string(1000, '{'), 10, std::string(10, '{') + "... (1000 bytes)"},
      // 4 bytes allowed, the second character would need 6: cut between them.
      {"CutOnACharacterBoundary", "読み込み", 4, "読... (12 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::log::Excerpt(c.text, c.max), c.quoted) << c.name;
}

TEST(LogExcerpt, ADocumentOfAnyLengthGivesAShortLine) {
  const std::string answer(700 * 1024, '[');
  // The 40 spare bytes cover the suffix: "... (716800 bytes)" takes 18.
  EXPECT_LT(kit::log::Excerpt(answer).size(), kit::log::kExcerptBytes + 40);
}

}  // namespace
