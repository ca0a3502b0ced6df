/*
 * Writes a program file under key 42 and checks that parsing returns its format and bytes for that
 * key, but nothing for key 43, an empty program, a cut file or an empty one.
 */
#include "kit/render/program_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

TEST(ProgramFile, ReadsBackWhatItWritesForItsKeyOnly) {
  const std::string file = MakeProgramFile(42, 0x8740, "binary");
  auto parsed = ParseProgramFile(file, 42);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->format, 0x8740u);
  EXPECT_EQ(parsed->binary, "binary");
  EXPECT_FALSE(ParseProgramFile(file, 43)) << "made for other sources or another driver";
  // A header alone, or less, holds no program.
  EXPECT_FALSE(ParseProgramFile(MakeProgramFile(42, 1, ""), 42));
  EXPECT_FALSE(ParseProgramFile(file.substr(0, 5), 42));
  EXPECT_FALSE(ParseProgramFile("", 42));
}

}  // namespace
}  // namespace kit
