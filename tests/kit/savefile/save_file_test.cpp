/*
 * Checks that a text committed to an encrypted save file comes back unchanged, and that a file
 * which cannot be used is moved aside instead of lost. The fixture gives each test its own
 * temporary folder, and tests read back through a second SaveFile object, so what it returns must
 * have come from disk. Damaged files are made by committing a good one and then changing or
 * replacing its bytes. Header offsets are written out by hand here, so a change of the file layout
 * must be followed in these tests.
 */
#include "kit/savefile/save_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "kit/log/log.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// Few rounds keep the tests quick; the format is the same.
constexpr SaveFileSettings kFast{1000};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so it needs a writable string, and dir_ may only be
    // taken from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "zorbel-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Each call builds a new store on the same file, with no state carried over from the one that
  // wrote it.
  SaveFile Make(const std::string& password = "secret") { return SaveFile(dir_ / "save", "Player", password, kFast); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "save")) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Commits `text`, then damages the file with `damage` and loads it again.
  SaveLoadResult CommitDamageLoad(const std::string& text, const std::function<void(std::string&)>& damage,
                                  std::string* original = nullptr) {
    auto save = Make();
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that has
    // a result.
    EXPECT_TRUE(save.Commit(text));
    std::string bytes = ReadBytes(save.Path());
    damage(bytes);
    WriteBytes(save.Path(), bytes);
    // The caller receives the bytes after the damage, which are the ones the set-aside file has to
    // hold.
    if (original) *original = bytes;
    return Make().Load();
  }
  fs::path dir_;
};

TEST_F(SaveFileTest, RoundTripsAndReplacesOnEveryCommit) {
  auto save = Make();
  EXPECT_EQ(save.Load().status, SaveLoadStatus::Missing);
  std::string big(200000, 'a');
  ASSERT_TRUE(save.Commit("{\"merge_ball\":1}"));
  ASSERT_TRUE(save.Commit(big));
  // The 200000 repeated letters must take less than 20000 bytes on disk.
  EXPECT_LT(fs::file_size(save.Path()), big.size() / 10) << "content is compressed";
  EXPECT_EQ(ReadBytes(save.Path()).find("aaaa"), std::string::npos);
  // The last text is far shorter than the one before it, so any tail left from the longer file
  // would spoil the load.
  ASSERT_TRUE(save.Commit("{\"merge_ball\":3,\"名前\":\"たま\"}"));

  auto loaded = Make().Load();
  EXPECT_EQ(loaded.status, SaveLoadStatus::Loaded);
  EXPECT_EQ(loaded.text, "{\"merge_ball\":3,\"名前\":\"たま\"}");
  EXPECT_EQ(Names(), std::vector<std::string>{"Player.sav"}) << "no temporary file is left";
}

TEST_F(SaveFileTest, SameTextGivesDifferentBytesEachCommit) {
  auto save = Make();
  ASSERT_TRUE(save.Commit("same"));
  std::string first = ReadBytes(save.Path());
  ASSERT_TRUE(save.Commit("same"));
  EXPECT_NE(ReadBytes(save.Path()), first) << "every commit uses a fresh nonce";
  ASSERT_TRUE(save.Commit(""));
  EXPECT_EQ(Make().Load().text, "");
}

TEST_F(SaveFileTest, DamagedFileIsSetAsideWithItsBytesKept) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  // Bytes 5 to 8 hold the iteration count, lowest byte first. Setting byte 8 to 0x7f turns 1000
  // (0x000003e8) into 0x7f0003e8, over two thousand million rounds, which must be refused rather
  // than worked through.
  const std::vector<Case> cases = {
      {"one byte of ciphertext", [](std::string& b) { b[b.size() / 2] ^= 0x01; }},
      {"one byte of the header", [](std::string& b) { b[12] ^= 0x01; }},
      {"the tag", [](std::string& b) { b.back() ^= 0x80; }},
      {"truncated", [](std::string& b) { b.resize(b.size() - 5); }},
      {"truncated to nothing", [](std::string& b) { b.clear(); }},
      {"a foreign file", [](std::string& b) { b = "{\"not\":\"ours\"}"; }},
      {"huge iteration count", [](std::string& b) { b[8] = '\x7f'; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, set-aside files of earlier cases would stay beside the new one.
    fs::remove_all(dir_ / "save");
    std::string damaged;
    SaveLoadResult result = CommitDamageLoad(std::string(500, 'x'), c.damage, &damaged);
    EXPECT_EQ(result.status, SaveLoadStatus::SetAside);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.text.empty());
    ASSERT_FALSE(result.set_aside_path.empty());
    EXPECT_EQ(ReadBytes(result.set_aside_path), damaged);
    EXPECT_NE(result.set_aside_path.filename().string().find("Player.sav.corrupt-"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "save" / "Player.sav"));
  }
}

TEST_F(SaveFileTest, UnreadableOrUnboundedFilesAreSetAsideWithinLimits) {
  const SaveFileSettings small{1000, 1u << 20};  // a 1 MiB text at most
  auto with = [&](SaveFileSettings settings) { return SaveFile(dir_ / "save", "Player", "secret", settings); };
  // 1572864 random bytes do not shrink, so the file itself ends up larger than a 1048576-byte text
  // could need. The fixed seed gives the same bytes on every run.
  std::string noise(1536u << 10, '\0');
  std::mt19937 random(7);  // incompressible
  for (char& c : noise) c = static_cast<char>(random());
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  // The first three cases each stop at a different check: the kind of file, the size after
  // expanding, the size on disk. The folder has a child, so a plain remove would fail on it.
  const std::vector<Case> cases = {
      {"a folder in its place", [&] { fs::create_directories(dir_ / "save" / "Player.sav" / "inside"); },
       "not a regular file"},
      {"a text that expands past the limit",
       [&] {
         // Written with an 8 MiB limit, since a store with the small limit refuses such a text at
         // commit. The 3 MiB of one letter compress to a small file, so only expanding it reveals
         // the excess.
         ASSERT_TRUE(with({1000, 8u << 20}).Commit(std::string(3u << 20, 'z')));
       },
       "expands beyond 1048576 bytes"},
      {"a file larger than any text it may hold",
       [&] {
         ASSERT_TRUE(with({1000, 8u << 20}).Commit(noise));
       },
       "larger than"},
      {"a header asking for too many rounds",
       [&] {
         ASSERT_TRUE(with(small).Commit("progress"));
         std::string b = ReadBytes(dir_ / "save" / "Player.sav");
         // One above the maximum is the smallest count that has to be refused.
         std::uint32_t rounds = SaveFile::kMaxIterations + 1;
         for (int i = 0; i < 4; ++i) b[5 + i] = static_cast<char>((rounds >> (8 * i)) & 0xff);
         WriteBytes(dir_ / "save" / "Player.sav", b);
       },
       "implausible key derivation count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "save");
    fs::create_directories(dir_ / "save");
    c.make();
    log::ScopedCapture log;
    auto save = with(small);
    SaveLoadResult result = save.Load();
    EXPECT_EQ(result.status, SaveLoadStatus::SetAside);
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    ASSERT_FALSE(result.set_aside_path.empty());
    EXPECT_NE(result.set_aside_path.filename().string().find("Player.sav.corrupt-"), std::string::npos);
    EXPECT_TRUE(log.Contains("is unusable")) << ::testing::PrintToString(log.Lines());
    // The store that set the file aside must be able to go on saving under the old name, even
    // where a folder stood.
    ASSERT_TRUE(save.Commit("fresh"));
    EXPECT_EQ(with(small).Load().text, "fresh");
  }
}

// The limit is inclusive: 1024 bytes are accepted and 1025 refused. The refusal comes before the
// existing file is touched, so the earlier text still loads.
TEST_F(SaveFileTest, CommitRefusesATextTheLimitWouldRefuseLater) {
  SaveFile save(dir_ / "save", "Player", "secret", SaveFileSettings{1000, 1024});
  ASSERT_TRUE(save.Commit(std::string(1024, 'a')));
  log::ScopedCapture log;
  std::string error;
  EXPECT_FALSE(save.Commit(std::string(1025, 'a'), &error));
  EXPECT_NE(error.find("more than the 1024"), std::string::npos) << error;
  EXPECT_EQ(Make().Load().text, std::string(1024, 'a'));
}

TEST_F(SaveFileTest, FileIsThePlayersAlone) {
  ASSERT_TRUE(Make().Commit("one"));
  auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };
  EXPECT_EQ(mode(dir_ / "save"), fs::perms::owner_all);
  EXPECT_EQ(mode(dir_ / "save" / "Player.sav"), fs::perms::owner_read | fs::perms::owner_write);
  // This widens the file from 0600 to 0644. The next load must still succeed and bring the mode
  // back to 0600.
  fs::permissions(dir_ / "save" / "Player.sav", fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  log::ScopedCapture log;
  EXPECT_EQ(Make().Load().text, "one");
  EXPECT_EQ(mode(dir_ / "save" / "Player.sav"), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveFileTest, WrongPasswordSetsAsideAndCommitStartsFresh) {
  ASSERT_TRUE(Make("right").Commit("progress"));
  std::string original = ReadBytes(dir_ / "save" / "Player.sav");
  auto wrong = Make("wrong");
  // A wrong password ends like damage does: the file is moved aside with its bytes intact, so the
  // right password could still open it.
  SaveLoadResult result = wrong.Load();
  ASSERT_EQ(result.status, SaveLoadStatus::SetAside);
  EXPECT_EQ(ReadBytes(result.set_aside_path), original);

  ASSERT_TRUE(wrong.Commit("fresh"));
  EXPECT_EQ(Make("wrong").Load().text, "fresh");
  EXPECT_EQ(ReadBytes(result.set_aside_path), original) << "the set-aside file is untouched";
  // One is the new Player.sav, the other the file set aside.
  EXPECT_EQ(Names().size(), 2u);
}

TEST_F(SaveFileTest, LoadedFileKeepsItsSaltAndCommitsStayReadable) {
  ASSERT_TRUE(Make().Commit("one"));
  auto save = Make();
  // Loading first makes the next commit come from a store that took over an existing file instead
  // of starting its own.
  ASSERT_EQ(save.Load().status, SaveLoadStatus::Loaded);
  ASSERT_TRUE(save.Commit("two"));
  // A store with another iteration setting still reads the file's own count.
  SaveFile other(dir_ / "save", "Player", "secret", SaveFileSettings{5000});
  auto loaded = other.Load();
  EXPECT_EQ(loaded.status, SaveLoadStatus::Loaded);
  EXPECT_EQ(loaded.text, "two");
}

TEST_F(SaveFileTest, FailedCommitKeepsTheOldFile) {
  auto save = Make();
  ASSERT_TRUE(save.Commit("old"));
  // A file-size limit below the file makes the write fail, as a full disk
  // would.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves the
  // write to fail with an error. It must be ignored before the limit is lowered.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  bool committed = save.Commit("new", &error);
  // The limit is restored before any expectation runs, because it applies to every file this
  // process writes, and before the signal gets its old handling back.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(committed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Make().Load().text, "old");
  ASSERT_TRUE(save.Commit("new"));
  EXPECT_EQ(Make().Load().text, "new");
}

TEST_F(SaveFileTest, AnythingInPlaceOfTheTemporaryFileIsNeitherWrittenThroughNorInTheWay) {
  fs::create_directories(dir_ / "save");
  WriteBytes(dir_ / "outside", "untouched");
  // A commit that opened this name for writing would follow the link and overwrite the file
  // outside the folder.
  fs::create_symlink(dir_ / "outside", dir_ / "save" / "Player.sav.tmp");
  ASSERT_TRUE(Make().Commit("one"));
  // This succeeds only if the first commit left neither the link nor a file at this name. The
  // child makes the folder non-empty, so the second commit has to remove a whole tree.
  fs::create_directories(dir_ / "save" / "Player.sav.tmp" / "inside");
  ASSERT_TRUE(Make().Commit("two"));
  EXPECT_EQ(Make().Load().text, "two");
  EXPECT_EQ(ReadBytes(dir_ / "outside"), "untouched");
}

}  // namespace
}  // namespace kit
