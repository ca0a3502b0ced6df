/*
 * Tests saved preferences at three levels: PrefsStore on its own, the static PlayerPrefs facade
 * the game uses, and the command run by RunPrefsCommand. Changes stay in memory until Save writes
 * them to an SQLite file, so most tests save, close and open again to see what lasted. PlayerPrefs
 * is shared by the whole process, so tests switch it to memory to let go of a file before they
 * open, lock or remove it. Several tests prepare damaged or locked files by hand and check that
 * the game can still start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <sqlite3.h>

#include <functional>
#include <iterator>

#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "kit/prefs/prefs_command.h"
#include "kit/prefs/prefs_store.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder, a way to open a store in it and a way to run the
// command on it.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorbel-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Comes before the removal so that the facade no longer works on a file in this folder, and so
    // that the next test starts without this one's values.
    PlayerPrefs::UseInMemory();
    fs::remove_all(dir_);
  }
  std::unique_ptr<PrefsStore> OpenStore() {
    std::string error;
    auto store = PrefsStore::Open(dir_ / "prefs.sqlite", &error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  // Adds the data folder after the given arguments, so a case that ends in a bare --type is
  // followed by --data-dir. Returns the exit code and fills the texts that the caller asked for.
  int Run(std::vector<std::string> args, std::string* out_text = nullptr, std::string* err_text = nullptr) {
    args.push_back("--data-dir");
    args.push_back(dir_.string());
    std::ostringstream out, err;
    int code = RunPrefsCommand(args, out, err);
    if (out_text) *out_text = out.str();
    if (err_text) *err_text = err.str();
    return code;
  }
  fs::path dir_;
};

TEST_F(PrefsTest, ReadsAreTypedWithDefaults) {
  auto store = PrefsStore::InMemory();
  store->SetInt("Score", 12);
  store->SetFloat("Volume", 0.25f);
  store->SetString("Name", "たま");
  EXPECT_EQ(store->GetInt("Score", -1), 12);
  EXPECT_FLOAT_EQ(store->GetFloat("Volume", 1), 0.25f);
  EXPECT_EQ(store->GetString("Name", "x"), "たま");
  // Another type or a missing key gives the caller's default.
  EXPECT_EQ(store->GetString("Score", "none"), "none");
  // Numbers are not converted between types: the int 12 read as a float gives the default 3.5, not
  // 12.0.
  EXPECT_FLOAT_EQ(store->GetFloat("Score", 3.5f), 3.5f);
  EXPECT_EQ(store->GetInt("Volume", 7), 7);
  EXPECT_EQ(store->GetInt("Missing", 4), 4);
  // Setting another type replaces the key's type.
  store->SetString("Score", "high");
  EXPECT_EQ(store->GetInt("Score", -1), -1);
  EXPECT_EQ(store->GetString("Score"), "high");
  store->DeleteKey("Name");
  EXPECT_FALSE(store->HasKey("Name"));
  store->DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
}

TEST_F(PrefsTest, SavedValuesSurviveReopenAndUnsavedOnesAreLost) {
  {
    auto store = OpenStore();
    store->SetInt("Score", 100);
    // Has no exact binary form, so it shows whether saving keeps enough digits to get the same
    // float back.
    store->SetFloat("Volume", 0.1f);
    store->SetString("Token", "abc");
    store->SetString("Gone", "x");
    store->SetFloat("Volume", std::nanf(""));  // refused: it could not be saved
    store->SetFloat("Far", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(store->Save());
    // After the save: changed, deleted and new keys, then a "crash".
    store->SetInt("Score", 999);
    store->DeleteKey("Token");
    store->SetInt("New", 1);
  }
  {
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Score"), 100);
    EXPECT_FLOAT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store->GetString("Token"), "abc");
    EXPECT_FALSE(store->HasKey("New"));
    EXPECT_EQ(store->GetFloat("Far"), std::numeric_limits<float>::infinity());
    // Removes a key that is already on disk, so the save has to delete its row and not just write
    // the changed ones.
    store->DeleteKey("Gone");
    store->SetInt("Score", 5);
    ASSERT_TRUE(store->Save());
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Score"), 5);
  EXPECT_FALSE(store->HasKey("Gone"));
  // Clearing and then adding before one save checks the order: the old rows must go before the new
  // key is written, or "After" would be lost or old keys would stay.
  store->DeleteAll();
  store->SetInt("After", 1);
  ASSERT_TRUE(store->Save());
  // Closes this connection first, so the next line reads what is on disk through a new one.
  store.reset();
  auto keys = OpenStore()->Keys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].key, "After");
}

// Reads in binary mode so the bytes come back unchanged; a file that cannot be opened gives an
// empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller opens the file.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lists the stores that were set aside. SQLite's -wal and -shm companions are skipped, so a store
// moved together with them counts once.
std::vector<fs::path> SetAside(const fs::path& dir) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

// Distinctive enough to be found by a plain search through the bytes of a store file, which is how
// the tests know where to damage it.
constexpr const char* kToken = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The bytes of a healthy store holding a token, a score and a long text (the
// text fills most of a page, so the token's row sits in a later one).
std::string HealthyStoreBytes(const fs::path& dir, const std::string& token = kToken) {
  fs::path file = dir / "healthy.sqlite";
  fs::remove(file);
  {
    std::string error;
    auto store = PrefsStore::Open(file, &error);
    EXPECT_TRUE(store) << error;
    store->SetString("Board", std::string(3000, 'b'));
    store->SetInt("Score", 77);
    store->SetString("Token", token);
    EXPECT_TRUE(store->Save());
  }
  // Read after the store has closed, because SQLite may hold recent pages in the -wal file until
  // the last connection closes and folds them into the main file.
  std::string bytes = ReadBytes(file);
  fs::remove(file);
  return bytes;
}

// Overwrites `count` bytes from `at` with a pattern no page contains.
void Scribble(std::string& bytes, std::size_t at, std::size_t count) {
  // The value depends on the position, so neighbours differ: index 0 gives 0xA5 and index 1 gives
  // 0xA5 ^ 0x1F, which is 0xBA. A range that runs past the end is cut at the size.
  for (std::size_t i = at; i < at + count && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
}

TEST_F(PrefsTest, DamagedStoreIsSetAsideAndTheNamedKeysCarriedOver) {
  const std::string healthy = HealthyStoreBytes(dir_);
  // The token's text stands in the file as plain bytes, so its offset lets the cases below cut or
  // overwrite right around its row.
  const std::size_t token_at = healthy.find(kToken);
  ASSERT_NE(token_at, std::string::npos);
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> damage;
    bool token_survives;
  };
  // Turns a change to a byte string into a damage step that writes the changed copy to the file.
  // The change is captured by value because the parameter is gone when the step runs later.
  auto bytes = [&](std::function<void(std::string&)> change) {
    return [&healthy, change](const fs::path& file) {
      std::string b = healthy;
      change(b);
      WriteBytes(file, b);
    };
  };
  // The offsets decide what survives. The token has 36 characters, so cutting at token_at + 40
  // keeps it whole, while scribbling 80 bytes from token_at - 30 covers it and part of its row. An
  // SQLite header is 100 bytes, so 50 is half of one, and losing just the header leaves the rows
  // readable.
  const std::vector<Case> cases = {
      {"random bytes", bytes([](std::string& b) { Scribble(b, 0, b.size()); }), false},
      {"truncated in the token's page", bytes([&](std::string& b) { b.resize(token_at + 40); }), true},
      {"truncated to half a header", bytes([](std::string& b) { b.resize(50); }), false},
      {"bad header", bytes([](std::string& b) { Scribble(b, 0, 100); }), true},
      {"damaged pages, the token's row intact", bytes([](std::string& b) { Scribble(b, 4096 + 8, 600); }), true},
      {"damaged pages over the token's row", bytes([&](std::string& b) { Scribble(b, token_at - 30, 80); }), false},
      {"a folder in its place", [](const fs::path& file) { fs::create_directories(file / "inside"); }, false},
      {"a table of another shape",
       [](const fs::path& file) {
         // Plain SQLite builds this file, since PrefsStore would create its own columns. The file
         // is sound as a database, yet its Token must not be carried over from a table with other
         // columns.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs(k, v); INSERT INTO prefs VALUES('Token', 'x')", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
       },
       false},
      {"a view in the table's place",
       [](const fs::path& file) {
         // The view offers the expected column names and a string Token, so checking the names
         // alone would accept it.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE VIEW prefs AS SELECT 'Token' AS key, 'string' AS type, 'v' AS value", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path data = dir_ / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    fs::path file = data / PlayerPrefs::kFileName;
    c.damage(file);
    // Stays empty when a folder stands at the path, and the comparison of bytes below is then
    // skipped.
    std::string damaged = fs::is_regular_file(file) ? ReadBytes(file) : "";

    std::string error;
    PrefsOpenFailure failure = PrefsOpenFailure::None;
    // Opening the store directly reports the damage and leaves the file where it is. Setting it
    // aside and carrying keys over is the facade's work, checked next on the same file.
    EXPECT_FALSE(PrefsStore::Open(file, &error, &failure)) << "the store itself refuses the file";
    EXPECT_EQ(failure, PrefsOpenFailure::Damaged) << error;

    log::ScopedCapture log;
    PlayerPrefs::UseInMemory();
    // The list names the keys worth rescuing. The second one is not in the store, and its absence
    // must not make the opening fail.
    ASSERT_TRUE(PlayerPrefs::Open(data, {"Token", "Score-not-stored"}));
    EXPECT_TRUE(log.Contains("kept as " + (data / "prefs.sqlite.corrupt-").string()))
        << ::testing::PrintToString(log.Lines());
    auto kept = SetAside(data);
    ASSERT_EQ(kept.size(), 1u);
    if (!damaged.empty()) {
      // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
      EXPECT_TRUE(ReadBytes(kept[0]) == damaged) << "the damaged bytes are kept";
    }
    // The healthy store held 77 for Score, but the key was not in the list, so it is not rescued
    // even where its row could be read.
    EXPECT_EQ(PlayerPrefs::GetInt("Score", -1), -1) << "other keys start from their defaults";
    EXPECT_EQ(PlayerPrefs::GetString("Token"), c.token_survives ? kToken : "");
    EXPECT_EQ(log.Contains("carried over: Token"), c.token_survives);

    // The fresh store is on disk and the next start is a normal one.
    PlayerPrefs::UseInMemory();
    // A second capture sees just this opening. An empty log shows that the rescue does not repeat,
    // so the fresh store must have been saved with the token in it.
    log::ScopedCapture next;
    ASSERT_TRUE(PlayerPrefs::Open(data, {"Token"}));
    EXPECT_EQ(PlayerPrefs::GetString("Token"), c.token_survives ? kToken : "");
    EXPECT_TRUE(next.Lines().empty()) << ::testing::PrintToString(next.Lines());
  }
}

TEST_F(PrefsTest, CopiesThatDisagreeCarryNothingOver) {
  // Two stores' pages in one damaged file: which token is current cannot be told.
  std::string two = HealthyStoreBytes(dir_, "aaaaaaaa-d9cb-469f-a165-70867728950e") +
                    HealthyStoreBytes(dir_, "bbbbbbbb-d9cb-469f-a165-70867728950e");
  // Spoils the header of the first store, so the file counts as damaged and both copies are met
  // while its pages are searched for the token.
  Scribble(two, 0, 100);
  fs::create_directories(dir_ / "data");
  WriteBytes(dir_ / "data" / PlayerPrefs::kFileName, two);
  log::ScopedCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(dir_ / "data", {"Token"}));
  // With two candidates, picking one could bring back an outdated token, so the key stays unset
  // and the log says why.
  EXPECT_FALSE(PlayerPrefs::HasKey("Token"));
  EXPECT_TRUE(log.Contains("'Token' has 2 different values"));
}

TEST_F(PrefsTest, LockedStoreIsLeftAloneAndTheGameRunsInMemory) {
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("Score", 5);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Lets go of the facade's own connection, which could otherwise keep the other program from
  // getting its lock.
  PlayerPrefs::UseInMemory();
  // Another program holds the file for itself: busy, not damaged.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / PlayerPrefs::kFileName).c_str(), &other), SQLITE_OK);
  // The update inside an exclusive transaction makes the other connection hold the write lock, and
  // its value 6 is left uncommitted.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 6", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    log::ScopedCapture log;
    // A busy file is sound, so Open reports failure without moving it. Setting it aside would take
    // the store away from the program that is using it.
    EXPECT_FALSE(PlayerPrefs::Open(dir_));
    EXPECT_TRUE(log.Contains("keeping values in memory only"));
    EXPECT_FALSE(log.Contains("kept as"));
  }
  // The facade stays usable after the failed opening, with values held in memory.
  PlayerPrefs::SetInt("Score", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 3);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(SetAside(dir_).empty());
  ASSERT_TRUE(PlayerPrefs::Open(dir_));
  // The 5 saved at the start is back: the 6 was rolled back, and the 3 was set in memory and did
  // not reach the file.
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 5);
}

TEST_F(PrefsTest, StoreAndFolderAreThePlayersAlone) {
  fs::path data = dir_ / "new" / "data";
  ASSERT_TRUE(PlayerPrefs::Open(data));
  PlayerPrefs::SetInt("Score", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };
  EXPECT_EQ(mode(data), fs::perms::owner_all);
  // Checked while the store is open, because SQLite normally removes the -wal and -shm files when
  // the last connection closes. They hold the same data, so they need the same mode.
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
    EXPECT_EQ(mode(data / name), fs::perms::owner_read | fs::perms::owner_write) << name;
  }
  // A folder and store left open by an older version are closed up.
  PlayerPrefs::UseInMemory();
  fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  fs::permissions(data / "prefs.sqlite", fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  ASSERT_TRUE(PlayerPrefs::Open(data));
  EXPECT_EQ(mode(data), fs::perms::owner_all);
  EXPECT_EQ(mode(data / "prefs.sqlite"), fs::perms::owner_read | fs::perms::owner_write);
  // Tightening the permissions must not replace the store, so the saved value is still there.
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 1);
}

TEST_F(PrefsTest, CommandMakesANewFolderThePlayersAlone) {
  fs::path data = dir_ / "made" / "data";
  std::ostringstream out, err;
  // Called directly because Run would add the fixture's own folder. The command has to create both
  // missing levels of this path.
  ASSERT_EQ(RunPrefsCommand({"set", "Score", "3", "--type", "int", "--data-dir", data.string()}, out, err), 0)
      << err.str();
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::mask, fs::perms::owner_all);
  EXPECT_EQ(fs::status(data / "prefs.sqlite").permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, FacadeWorksInMemoryThenOnTheDataFolder) {
  PlayerPrefs::UseInMemory();
  PlayerPrefs::SetInt("Before", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Before"), 1);
  ASSERT_TRUE(PlayerPrefs::Open(dir_ / "data"));
  // Opening a file does not take over values that were set in memory before.
  EXPECT_FALSE(PlayerPrefs::HasKey("Before"));
  PlayerPrefs::SetString("IsFirstLaunch", "no");
  PlayerPrefs::SetFloat("Volume", 0.5f);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Drops the open store, so the values read next have to come from the disk.
  PlayerPrefs::UseInMemory();
  ASSERT_TRUE(PlayerPrefs::Open(dir_ / "data"));
  EXPECT_EQ(PlayerPrefs::GetString("IsFirstLaunch"), "no");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_TRUE(fs::exists(dir_ / "data" / PlayerPrefs::kFileName));
}

TEST_F(PrefsTest, CommandSetsGetsListsAndDeletes) {
  std::string out, err;
  // Each Run is a separate call on the same folder, so a value seen by a later call was saved by
  // the earlier one.
  EXPECT_EQ(Run({"set", "Score", "42", "--type", "int"}), 0);
  EXPECT_EQ(Run({"set", "Name", "a\tb", "--type=string"}), 0);
  EXPECT_EQ(Run({"set", "Volume", "0.75", "--type", "float"}), 0);
  EXPECT_EQ(Run({"set", "Score", "43"}), 0) << "an existing key keeps its type";
  EXPECT_EQ(Run({"get", "Score"}, &out), 0);
  EXPECT_EQ(out, "43\n");
  // Exit code 1 means the command was understood but there is no such value: here Score exists as
  // an int, and further down it has been deleted.
  EXPECT_EQ(Run({"get", "Score", "--type", "string"}, &out, &err), 1);
  EXPECT_EQ(Run({"list"}, &out), 0);
  // One line per key, sorted by name, with tabs between the fields. The tab inside the value is
  // written as a backslash and t, so it cannot be taken for a separator.
  EXPECT_EQ(out, "Name\tstring\ta\\tb\nScore\tint\t43\nVolume\tfloat\t0.75\n");
  EXPECT_EQ(Run({"delete", "Score"}), 0);
  EXPECT_EQ(Run({"get", "Score"}, &out, &err), 1);
  EXPECT_EQ(Run({"delete", "Score"}), 1);

  std::string error;
  auto store = PrefsStore::Open(dir_ / PlayerPrefs::kFileName, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_FLOAT_EQ(store->GetFloat("Volume"), 0.75f);
  // The stored value still has the real tab, so the escaping belongs to the listing alone.
  EXPECT_EQ(store->GetString("Name"), "a\tb");
}

TEST_F(PrefsTest, CommandRefusesBadUsage) {
  // A missing key gives 1, while the usage errors below give 2, so a script can tell the two
  // apart.
  EXPECT_EQ(Run({"get", "Nothing"}), 1);
  EXPECT_EQ(Run({"list"}), 0);
  EXPECT_FALSE(fs::exists(dir_ / PlayerPrefs::kFileName)) << "reading must not create a store";
  // Number texts must be used up whole and fit the type: "12abc" has letters left over, and
  // 99999999999 is above the 32-bit maximum of 2147483647. A nan is refused here just as SetFloat
  // refuses it.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate", "Key"},
      {"get"},
      {"set", "Key"},
      {"set", "NewKey", "1"},  // a new key needs --type
      {"set", "Key", "12abc", "--type", "int"},
      {"set", "Key", "99999999999", "--type", "int"},
      {"set", "Key", "nan", "--type", "float"},
      {"set", "Key", "1", "--type", "bool"},
      {"get", "Key", "--type"},
      {"list", "--verbose"},
  };
  for (const auto& args : cases) {
    std::string err;
    EXPECT_EQ(Run(args, nullptr, &err), 2) << ::testing::PrintToString(args);
    EXPECT_NE(err.find("prefs:"), std::string::npos);
  }
  // Bypasses Run, which would have supplied the folder.
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand({"list"}, out, err), 2) << "--data-dir is required";
}

}  // namespace
}  // namespace kit
