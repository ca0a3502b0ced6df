#include "kit/render/gl_program_cache.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/log/log.h"
#include "kit/platform/window.h"
#include "support/hostile_files.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
void main() { gl_Position = vec4(a_pos, 0.0, 1.0); }
)";
constexpr const char* kFragmentA = R"(#version 300 es
precision mediump float;
uniform vec4 u_a;
out vec4 o_color;
void main() { o_color = u_a; }
)";
constexpr const char* kFragmentB = R"(#version 300 es
precision mediump float;
uniform vec4 u_b;
out vec4 o_color;
void main() { o_color = u_b * 0.5; }
)";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GlProgramCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = Window::Create({64, 64, true}, &error);
    // Skipping leaves SetUp at once and the test body does not run, but TearDown still does. It
    // therefore checks for an empty folder_ before it removes anything.
    if (!window_) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    // As in gl_renderer_test: the driver stays mapped, so LeakSanitizer does
    // not report its start-up state once the context is gone.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      std::size_t path = line.find('/');
      // The path starts at the first slash of the mapping line. RTLD_NOLOAD finds the library only
      // if it is already loaded, and RTLD_NODELETE then keeps it mapped.
      if (path != std::string::npos && line.find("_dri.so") != std::string::npos)
        dlopen(line.c_str() + path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats == 0) GTEST_SKIP() << "the driver offers no program binaries";
    // The process id keeps test processes running side by side out of each other's folder. A
    // leftover is removed and the folder is not created here, so the tests also see whether the
    // cache makes it.
    folder_ = fs::temp_directory_path() / ("kit_gl_programs_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  GLuint Link(const char* fragment, const fs::path& folder) {
    std::string log;
    GLuint program = GlProgramCache(folder).Link("test", kVertex, fragment, log);
    EXPECT_TRUE(log.empty()) << log;
    return program;
  }

  std::unique_ptr<Window> window_;
  fs::path folder_;
};

// The kept program comes back usable on the next run; once the sources
// change, the program of the new sources is used and kept instead.
TEST_F(GlProgramCacheTest, KeepsAProgramForItsSourcesOnly) {
  GLuint first = Link(kFragmentA, folder_);
  ASSERT_NE(first, 0u);
  ASSERT_TRUE(fs::exists(folder_ / "test.bin"));
  EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder_ / "test.bin").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  std::string kept = Bytes(folder_ / "test.bin");

  GLuint again = Link(kFragmentA, folder_);
  ASSERT_NE(again, 0u);
  EXPECT_GE(glGetUniformLocation(again, "u_a"), 0);
  // Unchanged bytes show that linking the same sources again did not replace the kept file with a
  // different one.
  EXPECT_EQ(Bytes(folder_ / "test.bin"), kept);

  GLuint changed = Link(kFragmentB, folder_);
  ASSERT_NE(changed, 0u);
  // OpenGL answers -1 for a uniform the program lacks. Getting it for u_a shows that the program
  // kept for the old sources was not handed out for the new ones.
  EXPECT_EQ(glGetUniformLocation(changed, "u_a"), -1);
  EXPECT_GE(glGetUniformLocation(changed, "u_b"), 0);
  EXPECT_NE(Bytes(folder_ / "test.bin"), kept);
  for (GLuint p : {first, again, changed}) glDeleteProgram(p);
}

// A damaged file is compiled past and replaced; nothing is left half-written.
TEST_F(GlProgramCacheTest, ReplacesADamagedFile) {
  fs::create_directories(folder_);
  for (std::string damage : {std::string("short"), std::string(4096, '\x5a')}) {
    std::ofstream(folder_ / "test.bin", std::ios::binary) << damage;
    GLuint program = Link(kFragmentA, folder_);
    ASSERT_NE(program, 0u);
    EXPECT_GE(glGetUniformLocation(program, "u_a"), 0);
    EXPECT_NE(Bytes(folder_ / "test.bin"), damage);
    EXPECT_FALSE(fs::exists(folder_ / "test.bin.tmp"));
    glDeleteProgram(program);
    GLuint loaded = Link(kFragmentA, folder_);  // the replacement loads
    EXPECT_GE(glGetUniformLocation(loaded, "u_a"), 0);
    glDeleteProgram(loaded);
  }
}

// A folder, a FIFO, a link or a huge file in the cache's place: the program
// is compiled at once (no abort, hang or endless read), the link's target is
// left alone and a good cache file takes the place.
TEST_F(GlProgramCacheTest, HostileFileInItsPlaceIsCompiledPastAndReplaced) {
  const fs::path outside = folder_.string() + "-outside/file";
  for (bool inPlaceOfTheFolder : {false, true}) {
    for (testing::Hostile kind : testing::AllHostile()) {
      if (inPlaceOfTheFolder && kind == testing::Hostile::Folder) continue;  // a folder is what belongs there
      SCOPED_TRACE(testing::HostileName(kind) + (inPlaceOfTheFolder ? " in place of the folder" : ""));
      fs::remove_all(folder_);
      testing::PlaceHostile(kind, inPlaceOfTheFolder ? folder_ : folder_ / "test.bin", outside);
      testing::HangGuard(60);
      log::ScopedCapture log;
      GLuint program = Link(kFragmentA, folder_);
      testing::HangGuard(0);
      ASSERT_NE(program, 0u);
      EXPECT_GE(glGetUniformLocation(program, "u_a"), 0);
      glDeleteProgram(program);
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder_)));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ / "test.bin")));
      EXPECT_LT(fs::file_size(folder_ / "test.bin"), 1u << 20);
      EXPECT_TRUE(testing::OutsideUntouched(outside));
    }
  }
  fs::remove_all(outside.parent_path());
  for (const auto& e : fs::directory_iterator(folder_.parent_path())) {
    if (e.path().filename().string().rfind(folder_.filename().string() + ".corrupt-", 0) == 0) fs::remove_all(e.path());
  }
}

TEST_F(GlProgramCacheTest, WithoutAFolderKeepsNothing) {
  GLuint program = Link(kFragmentA, fs::path());
  ASSERT_NE(program, 0u);
  // With an empty path the program still links, and the folder that SetUp cleared must not appear.
  EXPECT_FALSE(fs::exists(folder_));
  glDeleteProgram(program);
}

}  // namespace
}  // namespace kit
