#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/prefs/player_prefs.h"
#include "kit/prefs/prefs_command.h"
#include "kit/prefs/prefs_store.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorbel-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    PlayerPrefs::UseInMemory();
    fs::remove_all(dir_);
  }
  std::unique_ptr<PrefsStore> OpenStore() {
    std::string error;
    auto store = PrefsStore::Open(dir_ / "prefs.sqlite", &error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  int Run(std::vector<std::string> args, std::string* out_text = nullptr,
          std::string* err_text = nullptr) {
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
    store->DeleteKey("Gone");
    store->SetInt("Score", 5);
    ASSERT_TRUE(store->Save());
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Score"), 5);
  EXPECT_FALSE(store->HasKey("Gone"));
  store->DeleteAll();
  store->SetInt("After", 1);
  ASSERT_TRUE(store->Save());
  store.reset();
  auto keys = OpenStore()->Keys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].key, "After");
}

TEST_F(PrefsTest, FileThatIsNoStoreFailsToOpenAndFacadeStaysInMemory) {
  {
    std::ofstream junk(dir_ / "prefs.sqlite");
    junk << "this is not a database, just some text that is long enough to matter";
  }
  std::string error;
  EXPECT_FALSE(PrefsStore::Open(dir_ / "prefs.sqlite", &error));
  EXPECT_FALSE(error.empty());
  PlayerPrefs::UseInMemory();
  EXPECT_FALSE(PlayerPrefs::Open(dir_));
  PlayerPrefs::SetInt("Score", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), 3);
}

TEST_F(PrefsTest, FacadeWorksInMemoryThenOnTheDataFolder) {
  PlayerPrefs::UseInMemory();
  PlayerPrefs::SetInt("Before", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Before"), 1);
  ASSERT_TRUE(PlayerPrefs::Open(dir_ / "data"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Before"));
  PlayerPrefs::SetString("IsFirstLaunch", "no");
  PlayerPrefs::SetFloat("Volume", 0.5f);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::UseInMemory();
  ASSERT_TRUE(PlayerPrefs::Open(dir_ / "data"));
  EXPECT_EQ(PlayerPrefs::GetString("IsFirstLaunch"), "no");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_TRUE(fs::exists(dir_ / "data" / PlayerPrefs::kFileName));
}

TEST_F(PrefsTest, CommandSetsGetsListsAndDeletes) {
  std::string out, err;
  EXPECT_EQ(Run({"set", "Score", "42", "--type", "int"}), 0);
  EXPECT_EQ(Run({"set", "Name", "a\tb", "--type=string"}), 0);
  EXPECT_EQ(Run({"set", "Volume", "0.75", "--type", "float"}), 0);
  EXPECT_EQ(Run({"set", "Score", "43"}), 0) << "an existing key keeps its type";
  EXPECT_EQ(Run({"get", "Score"}, &out), 0);
  EXPECT_EQ(out, "43\n");
  EXPECT_EQ(Run({"get", "Score", "--type", "string"}, &out, &err), 1);
  EXPECT_EQ(Run({"list"}, &out), 0);
  EXPECT_EQ(out, "Name\tstring\ta\\tb\nScore\tint\t43\nVolume\tfloat\t0.75\n");
  EXPECT_EQ(Run({"delete", "Score"}), 0);
  EXPECT_EQ(Run({"get", "Score"}, &out, &err), 1);
  EXPECT_EQ(Run({"delete", "Score"}), 1);

  std::string error;
  auto store = PrefsStore::Open(dir_ / PlayerPrefs::kFileName, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_FLOAT_EQ(store->GetFloat("Volume"), 0.75f);
  EXPECT_EQ(store->GetString("Name"), "a\tb");
}

TEST_F(PrefsTest, CommandRefusesBadUsage) {
  EXPECT_EQ(Run({"get", "Nothing"}), 1);
  EXPECT_EQ(Run({"list"}), 0);
  EXPECT_FALSE(fs::exists(dir_ / PlayerPrefs::kFileName)) << "reading must not create a store";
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
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand({"list"}, out, err), 2) << "--data-dir is required";
}

}  // namespace
}  // namespace kit
