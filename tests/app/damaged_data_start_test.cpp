// The game's whole start-up (RunGame, as the program runs it: build
// settings, data folder, key-value store, engine, first scene, headless
// frames) against a data folder damaged in one way per row. Every row: the
// game starts and runs its frames, what it cannot read is set aside under a
// time-stamped name or bounded, the log says so, and what it leaves behind is
// usable at the next start. In the sanitizer build an overflow aborts the row.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/run_services.h"
#include "ads/house/network_manager.h"
#include "ads/house/qz_ad_manager.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_util.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/trap/trap_ad_manager.h"
#include "analytics/remote_config_manager.h"
#include "app/app_context.h"
#include "app/app_options.h"
#include "app/asset_paths.h"
#include "app/game_app.h"
#include "app/notification/local_notification_manager.h"
#include "app/point_system_host.h"
#include "app/time_manager.h"
#include "app_fixture.h"
#include "game/model/save/ball_save_data.h"
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/taptic_manager.h"
#include "kit/json/json_record.h"
#include "kit/log/log.h"
#include "kit/net/http_client.h"
#include "kit/platform/window.h"
#include "kit/prefs/player_prefs.h"
#include "kit/prefs/prefs_store.h"
#include "kit/savefile/save_file.h"
#include "kit/time/clock.h"
#include "pointsystem/client/facade/client_token_domain.h"
#include "pointsystem/ingame/config/request_config_data_manager.h"
#include "pointsystem/ingame/config/request_data_manager.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/mission/mission_save_file.h"
#include "shared/config/build_settings.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using testing::AppFixture;

constexpr const char* kExe = ZORBEL_BINARY_DIR "/zorbel";
constexpr const char* kToken = "0f8fad5b-d9cb-469f-a165-70867728950e";
const char* const kTokenKey = Qz::PointSystem::ClientTokenRepository::kKey;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A key-value store file written by the store itself, with the given values.
void WriteStore(const fs::path& dir, const std::function<void(kit::PrefsStore&)>& fill) {
  std::string error;
  auto store = kit::PrefsStore::Open(dir / kit::PlayerPrefs::kFileName, &error);
  ASSERT_TRUE(store) << error;
  fill(*store);
  ASSERT_TRUE(store->Save());
}

// A stored board: `count` balls in rows on the floor, levels from `level`.
std::string Board(int count, const std::function<int(int)>& level) {
  nlohmann::json target = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    target.push_back({{"Level", level(i)},
                      {"WorldPosition", {{"x", -2.7 + 0.9 * (i % 7)}, {"y", -3.26 + 0.78 * (i / 7 % 8)}, {"z", 0}}}});
  }
  return nlohmann::json{{"target", target}}.dump();
}

std::string SavePassword() {
  BuildSettings build;
  std::string error;
  EXPECT_TRUE(BuildSettings::Load(ZORBEL_SOURCE_DIR "/assets/build/development.json", build, &error)) << error;
  return PointSystemOptionsFor(build, AppContext{}).save_password;
}

// A save file the game can decrypt, holding `text` (written with room for it).
void WriteSave(const fs::path& dir, const std::string& text) {
  kit::SaveFile file(dir, MissionSaveFile::kRootName, SavePassword(), kit::SaveFileSettings{1000, 64u << 20});
  ASSERT_TRUE(file.Commit(text));
}

struct Row {
  const char* name;
  const char* scene;
  long frames;
  bool autoplay;
  std::function<void(const fs::path& dir)> damage;
  const char* setAside;                            // file name set aside under a time stamp, or nullptr
  const char* logged;                              // a text the log must hold
  std::function<void(const fs::path& dir)> after;  // further checks, with the store still open
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

std::vector<fs::path> SetAsideAs(const fs::path& dir, const std::string& name) {
  std::regex stamped(std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") + R"(\.corrupt-\d{8}T\d{6}Z)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (std::regex_match(entry.path().filename().string(), stamped)) found.push_back(entry.path());
  }
  return found;
}

std::vector<BallSaveData> StoredBoard() {
  BallSaveDataList board;
  EXPECT_TRUE(kit::FromJson(kit::PlayerPrefs::GetString("BallSaveData"), board));
  return board.target.value_or(std::vector<BallSaveData>{});
}

void ExpectFullBoardOfGameLevels() {
  std::vector<BallSaveData> board = StoredBoard();
  EXPECT_EQ(board.size(), 40u);
  for (const auto& ball : board) {
    EXPECT_GE(ball.Level, 0);
    EXPECT_LE(ball.Level, 99);
  }
}

void ExpectToken(const fs::path&) { EXPECT_EQ(kit::PlayerPrefs::GetString(kTokenKey), kToken); }

const Row kRows[] = {
    {"StoreOfRandomBytes", "Main", 150, false,
     [](const fs::path& dir) {
       std::string junk(8192, '\0');
       for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 131 + 7);
       WriteBytes(dir / "prefs.sqlite", junk);
     },
     "prefs.sqlite", "file is not a database", [](const fs::path&) { ExpectFullBoardOfGameLevels(); }},
    {"StoreWithABadHeaderKeepsTheToken", "Main", 150, false,
     [](const fs::path& dir) {
       WriteStore(dir, [](kit::PrefsStore& s) {
         s.SetString(kTokenKey, kToken);
         s.SetInt("GameScore", 120);
       });
       std::string bytes = ReadBytes(dir / "prefs.sqlite");
       bytes.replace(0, 16, "not a database!!");
       WriteBytes(dir / "prefs.sqlite", bytes);
     },
     "prefs.sqlite", "carried over: Qz_PS_ClientToken",
     [](const fs::path& dir) {
       ExpectToken(dir);
       EXPECT_EQ(kit::PlayerPrefs::GetInt("GameScore", -1), -1);
     }},
    {"StoreWithDamagedPagesKeepsTheToken", "Main", 60, false,
     [](const fs::path& dir) {
       WriteStore(dir, [](kit::PrefsStore& s) {
         s.SetString("BallSaveData", Board(40, [](int) { return 3; }));
         s.SetString(kTokenKey, kToken);
       });
       std::string bytes = ReadBytes(dir / "prefs.sqlite");
       for (std::size_t i = 4096; i < 4096 + 300; ++i) bytes[i] = static_cast<char>(0x5a ^ i);
       WriteBytes(dir / "prefs.sqlite", bytes);
     },
     "prefs.sqlite", "damaged", ExpectToken},
    {"StoreTableOfAnotherShape", "Main", 30, false,
     [](const fs::path& dir) {
       sqlite3* db = nullptr;
       ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
       sqlite3_exec(db, "CREATE TABLE prefs(k TEXT, v)", nullptr, nullptr, nullptr);
       sqlite3_close(db);
     },
     "prefs.sqlite", "another shape", nullptr},
    {"FolderInPlaceOfTheStore", "Main", 30, false,
     [](const fs::path& dir) { fs::create_directories(dir / "prefs.sqlite" / "inside"); }, "prefs.sqlite",
     "not a regular file", nullptr},
    {"FolderInPlaceOfTheSaveFile", "Load", 20, false,
     [](const fs::path& dir) { fs::create_directories(dir / "Player.sav" / "inside"); }, "Player.sav",
     "not a regular file", nullptr},
    {"FolderInPlaceOfTheNotificationList", "", 60, false,
     [](const fs::path& dir) { fs::create_directories(dir / "notifications.json" / "inside"); }, "notifications.json",
     "not a regular file (a folder)",
     [](const fs::path& dir) {
       // The reminder the way out scheduled landed in the fresh list.
       std::string list = ReadBytes(dir / "notifications.json");
       EXPECT_NE(list.find("\"fire_at\""), std::string::npos) << list;
     }},
    {"FifoInPlaceOfTheAnalyticsJournal", "Main", 30, false,
     [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / "analytics.jsonl").c_str(), 0600), 0); }, "analytics.jsonl",
     "not a regular file (a FIFO)", nullptr},
    {"SaveFileThatExpandsWithoutBound", "Load", 20, false,
     [](const fs::path& dir) { WriteSave(dir, std::string(16u << 20, '0')); }, "Player.sav",
     "expands beyond 4194304 bytes", nullptr},
    {"SaveFileAskingForMillionsOfRounds", "Load", 20, false,
     [](const fs::path& dir) {
       WriteSave(dir, R"({"merge_ball":3})");
       std::string bytes = ReadBytes(dir / "Player.sav");
       const std::uint32_t rounds = 5'000'000;
       for (int i = 0; i < 4; ++i) bytes[5 + i] = static_cast<char>((rounds >> (8 * i)) & 0xff);
       WriteBytes(dir / "Player.sav", bytes);
     },
     "Player.sav", "implausible key derivation count", nullptr},
    {"BoardOfAThousandBalls", "Main", 30, false,
     [](const fs::path& dir) {
       WriteStore(dir,
                  [](kit::PrefsStore& s) { s.SetString("BallSaveData", Board(1000, [](int i) { return i % 5; })); });
     },
     nullptr, "960 stored ball(s) left out", [](const fs::path&) { ExpectFullBoardOfGameLevels(); }},
    {"BoardLevelsAtTheIntEnds", "Main", 240, true,
     [](const fs::path& dir) {
       WriteStore(dir, [](kit::PrefsStore& s) {
         std::string board = Board(40, [](int i) { return i % 4 == 0 ? INT_MIN : i % 4 == 1 ? 10000 : 2; });
         // One level beyond int, as a hand-edited store may hold.
         board.replace(board.find("10000"), 5, "2147483648");
         s.SetString("BallSaveData", board);
       });
     },
     nullptr, "stored ball(s) left out (more than the 40 the board holds, or a level outside 0 to 99)",
     [](const fs::path&) { ExpectFullBoardOfGameLevels(); }},
    {"CountersAtTheIntEnds", "Main", 420, true,
     [](const fs::path& dir) {
       WriteStore(dir, [](kit::PrefsStore& s) {
         s.SetInt("GameScore", INT_MAX);
         s.SetInt("BallLevel", INT_MAX);
         s.SetInt("CreateBallCount", INT_MAX);
         s.SetInt("ItemRemainCount_Fan", INT_MIN);
         s.SetString("BallSaveData", Board(40, [](int i) { return 45 + i % 2; }));
       });
     },
     nullptr, nullptr,
     [](const fs::path&) {
       EXPECT_GT(kit::PlayerPrefs::GetInt("SendedMaxLevel"), 45) << "the autoplayer merged";
       EXPECT_EQ(kit::PlayerPrefs::GetInt("GameScore"), INT_MAX);
       EXPECT_EQ(kit::PlayerPrefs::GetInt("CreateBallCount"), INT_MAX);
       for (const auto& ball : StoredBoard()) EXPECT_LE(ball.Level, 99);
     }},
};

// Lets the run's last requests call back while their objects live, then
// forgets the run's single-instance services (the run's one reset, the
// advert services with the rest), so rows can follow each other in one
// process: the end of a run destroys them, and one not forgotten answers
// nullptr to the next start.
void EndRun() {
  for (int i = 0; i < 100 && kit::HttpClient::Default().Pending() > 0; ++i) {
    kit::HttpClient::Default().Wait(10);
    kit::HttpClient::Default().Poll();
  }
  RunServices::ResetForTests();
  kit::PlayerPrefs::UseInMemory();
}

// The software GL driver behind a headless window keeps one block from its
// start-up until it is unloaded, which happens after the leak check. One
// window is opened here, outside the check, and kept for the process: the
// driver then stays loaded and is started once, and what the check finds is
// ours.
void KeepGlDriverLoaded() {
  static std::unique_ptr<kit::Window> window = [] {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler outside_the_check;
#endif
    kit::WindowConfig config;
    config.headless = true;
    std::string error;
    auto made = kit::Window::Create(config, &error);
    EXPECT_TRUE(made) << error;
    return made;
  }();
}

class DamagedDataStart : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    KeepGlDriverLoaded();
    EndRun();
    std::string pattern = (fs::temp_directory_path() / "zorbel-damaged-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    EndRun();
    fs::remove_all(dir_);
  }
  int Run(const Row& row) {
    AppOptions o;
    o.headless = true;
    o.no_render = true;
    o.frames = row.frames;
    o.autoplay = row.autoplay;
    o.seed = 1;
    o.data_dir = dir_.string();
    o.start_scene = row.scene;
    o.services = "http://127.0.0.1:1/";  // nothing answers: no outside service takes part
    return RunGame(o, kExe);
  }
  fs::path dir_;
};

TEST_P(DamagedDataStart, GameStartsSetsAsideWhatItCannotReadAndSaysSo) {
  const Row& row = GetParam();
  row.damage(dir_);
  if (HasFatalFailure()) return;
  kit::log::ScopedCapture log;
  std::uint64_t framesBefore = kit::Clock::Main().FrameCount();
  EXPECT_EQ(Run(row), 0);
  EXPECT_GE(kit::Clock::Main().FrameCount(), framesBefore + static_cast<std::uint64_t>(row.frames))
      << "the frame loop ran";
  if (row.logged) {
    EXPECT_TRUE(log.Contains(row.logged)) << ::testing::PrintToString(log.Lines());
  }
  if (row.setAside) {
    EXPECT_EQ(SetAsideAs(dir_, row.setAside).size(), 1u) << row.setAside << " kept under a time-stamped name";
    EXPECT_TRUE(log.Contains(std::string(row.setAside) + ".corrupt-")) << "the log names where it went";
    EXPECT_TRUE(fs::is_regular_file(dir_ / row.setAside)) << "a fresh " << row.setAside << " took its place";
  }
  if (row.after) row.after(dir_);

  // Whatever the run left is a normal start the next time.
  kit::PlayerPrefs::UseInMemory();
  std::string error;
  EXPECT_TRUE(kit::PrefsStore::Open(dir_ / "prefs.sqlite", &error)) << error;
  if (fs::exists(dir_ / "Player.sav")) {
    kit::SaveFile save(dir_, MissionSaveFile::kRootName, SavePassword());
    EXPECT_EQ(save.Load().status, kit::SaveLoadStatus::Loaded);
  }
  EXPECT_EQ(fs::status(dir_).permissions() & fs::perms::mask, fs::perms::owner_all);
  EXPECT_EQ(fs::status(dir_ / "prefs.sqlite").permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
}

std::string RowName(const ::testing::TestParamInfo<Row>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(Rows, DamagedDataStart, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace zorbel
