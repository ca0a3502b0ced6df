/*
 * Checks how DataFile reads, sets aside, replaces and appends to files when something unexpected
 * stands at the path, such as a folder, a FIFO, a link or a huge file. The fixture gives each test
 * a fresh folder with the data folder inside it and a second place beside it, where links lead.
 * Reads are judged by status, error text and bytes. Writes are judged by what ends up at the path,
 * its permissions, and whether the outside file is unchanged.
 */
#include "kit/platform/data_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "kit/log/log.h"
#include "support/hostile_files.h"

namespace kit {
namespace {

namespace fs = std::filesystem;
using testing::Hostile;

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in the string itself, so it needs a writable buffer,
    // and the result is read back from the same string.
    std::string pattern = (fs::temp_directory_path() / "kit-data-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "data";
    fs::create_directories(dir_);
    // Opening a FIFO can block until its other end is opened, so the guard is set before a test
    // touches files and called with 0 in TearDown.
    testing::HangGuard(60);
  }
  void TearDown() override {
    testing::HangGuard(0);
    fs::remove_all(root_);
  }
  fs::path Outside() const { return root_ / "elsewhere" / "file"; }
  // Counts names made of the given name, ".corrupt-", eight digits, T, six digits and Z. The whole
  // file name has to match, and each match adds 1.
  int SetAsideCount(const std::string& name) const {
    std::regex stamped(name + R"(\.corrupt-\d{8}T\d{6}Z)");
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) n += std::regex_match(e.path().filename().string(), stamped);
    return n;
  }
  // Looks at the entry itself and not through a link, so a link left at the path cannot borrow its
  // target's mode.
  static fs::perms Mode(const fs::path& p) { return fs::symlink_status(p).permissions() & fs::perms::mask; }

  fs::path root_, dir_;
  log::ScopedCapture log_;
};

// What each reader meets in the file's place: refused at once with the
// reason, never a hang on the FIFO or an endless read of /dev/zero. A link
// is read through; what it names is checked like the file.
TEST_F(DataFileTest, ReadTakesRegularFilesWithinTheLimitOnly) {
  struct Case {
    Hostile kind;
    DataFileStatus status;
    // Searched for inside the error text. The empty reason is found in any string, so the readable
    // case puts no demand on the error.
    const char* reason;
  };
  const Case cases[] = {
      {Hostile::Folder, DataFileStatus::Unusable, "not a regular file (a folder)"},
      {Hostile::Fifo, DataFileStatus::Unusable, "not a regular file (a FIFO)"},
      {Hostile::LinkOutside, DataFileStatus::Read, ""},
      {Hostile::LinkToFolder, DataFileStatus::Unusable, "not a regular file (a folder)"},
      {Hostile::LinkToZero, DataFileStatus::Unusable, "not a regular file (a device)"},
      {Hostile::Huge, DataFileStatus::Unusable, "larger than 1024 bytes (3221225472)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::HostileName(c.kind));
    fs::path file = dir_ / ("store-" + testing::HostileName(c.kind));
    testing::PlaceHostile(c.kind, file, Outside());
    DataFileRead read = DataFile::Read(file, 1024);
    EXPECT_EQ(read.status, c.status);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    if (c.status == DataFileStatus::Read) {
      EXPECT_EQ(read.bytes, testing::OutsideText());
    }
  }
  EXPECT_EQ(DataFile::Read(dir_ / "missing", 1024).status, DataFileStatus::Missing);
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before it is read. The limit is inclusive: 1024 bytes pass a limit of 1024 and are refused at
  // 1023.
  std::ofstream(dir_ / "exact") << std::string(1024, 'a');
  EXPECT_EQ(DataFile::Read(dir_ / "exact", 1024).bytes.size(), 1024u);
  EXPECT_EQ(DataFile::Read(dir_ / "exact", 1023).status, DataFileStatus::Unusable);
}

TEST_F(DataFileTest, ReadOrSetAsideMovesWhatCannotBeReadAndKeepsIt) {
  // The folder has something in it, so it has to be moved as it is; removing an empty folder would
  // not do.
  fs::create_directories(dir_ / "notes.json" / "inside");
  DataFileRead read = DataFile::ReadOrSetAside(dir_ / "notes.json", 1024, "notes");
  EXPECT_EQ(read.status, DataFileStatus::Unusable);
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "notes.json")));
  EXPECT_EQ(SetAsideCount("notes.json"), 1);
  EXPECT_TRUE(
      log_.Contains("notes: " + (dir_ / "notes.json").string() + " is unusable (not a regular file (a folder))"));
}

// Whatever stands in the file's place, the new bytes land in a regular file
// of the player's alone at that path, and nothing outside is written.
TEST_F(DataFileTest, ReplaceAndAppendNeverWriteThroughAndAlwaysLand) {
  for (Hostile kind : testing::AllHostile()) {
    for (bool append : {false, true}) {
      SCOPED_TRACE(testing::HostileName(kind) + (append ? " append" : " replace"));
      // Both the file and the temporary name are set up anew for each pair of kind and operation,
      // so nothing carries over from the last round.
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      fs::path file = dir_ / "store";
      testing::PlaceHostile(kind, file, Outside());
      fs::path temp = dir_ / "store.tmp";
      // The neighbouring .tmp name is occupied as well, so a write that goes through a temporary
      // file meets the same obstacle. For the huge kind a link to the outside file stands there
      // instead.
      testing::PlaceHostile(kind == Hostile::Huge ? Hostile::LinkOutside : kind, temp, Outside());
      std::string error;
      bool ok = append ? DataFile::Append(file, "line\n", &error) : DataFile::Replace(file, "new", &error);
      ASSERT_TRUE(ok) << error;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
      EXPECT_EQ(Mode(file), fs::perms::owner_read | fs::perms::owner_write);
      // A huge regular file is valid to append to: 3221225472 bytes plus the 5 of "line\n". In the
      // other cases an append starts a new file, so the text is that one line.
      if (kind == Hostile::Huge && append) {
        EXPECT_EQ(fs::file_size(file), (3ull << 30) + 5) << "a large journal is a journal: appended to";
      } else {
        EXPECT_EQ(testing::FileText(file), append ? "line\n" : "new");
      }
      EXPECT_TRUE(testing::OutsideUntouched(Outside()));
    }
  }
}

TEST_F(DataFileTest, RewritesMakeAnOpenFilePrivate) {
  for (bool append : {false, true}) {
    fs::path file = dir_ / (append ? "journal" : "list");
    std::ofstream(file) << "old\n";
    // Set explicitly to owner read and write plus read for everybody else, so the starting mode
    // does not depend on the process's umask.
    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(append ? DataFile::Append(file, "more\n") : DataFile::Replace(file, "new\n"));
    EXPECT_EQ(Mode(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(testing::FileText(file), append ? "old\nmore\n" : "new\n");
  }
}

}  // namespace
}  // namespace kit
