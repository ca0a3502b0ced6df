// Every store of the data folder against what a damaged or tampered folder
// may hold in its place (or in place of its temporary file or its folder): a
// folder, a FIFO, links to a file or a folder outside, a link to /dev/zero,
// a 3 GiB file. For
// each, the store's read at start and its next write run through without
// aborting, hanging or reading without bound; nothing outside the folder is
// written; and the write lands in a regular file of the player's alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/sdk/sdk_journal.h"
#include "app/notification/desktop_local_notification.h"
#include "app/review/local_review_service.h"
#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "kit/savefile/save_file.h"
#include "shared/time/i_local_clock.h"
#include "pointsystem/ingame/flow/request_mission_data_manager.h"
#include "shared/config/config_manager.h"
#include "support/hostile_files.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using kit::testing::Hostile;

constexpr const char* kSheet = R"({"MissionList":[]})";

struct Store {
  const char* name;
  const char* file;     // where the hostile thing goes, in the data folder
  const char* written;  // the store's file after the write
  // Starts the store on `dir` (ends with '/') and makes its next write.
  std::function<void(const std::string& dir)> use;
  // The text the written file must hold, or "" when only its kind is checked.
  const char* holds;
};

void UseSaveFile(const std::string& dir) {
  kit::SaveFile save(dir, "Player", "secret", kit::SaveFileSettings{1000});
  save.Load();
  EXPECT_TRUE(save.Commit("progress"));
  EXPECT_EQ(kit::SaveFile(dir, "Player", "secret").Load().text, "progress");
}

void UsePrefs(const std::string& dir) {
  ASSERT_TRUE(kit::PlayerPrefs::Open(dir));
  kit::PlayerPrefs::SetInt("GameScore", 7);
  EXPECT_TRUE(kit::PlayerPrefs::Save());
  kit::PlayerPrefs::UseInMemory();
  ASSERT_TRUE(kit::PlayerPrefs::Open(dir));
  EXPECT_EQ(kit::PlayerPrefs::GetInt("GameScore", 0), 7);
  kit::PlayerPrefs::UseInMemory();
}

void UseNotifications(const std::string& dir) {
  DesktopLocalNotification notification(dir, "");
  notification.ScheduleNotification("Zorbel", "reminder", 1, 86400, "icon");
}

void UseJournal(const std::string& dir) {
  SdkJournal journal;
  journal.Open(dir + SdkJournal::kFileName);
  journal.Record("sdk", "journal_call");
}

void UseReview(const std::string& dir) { LocalReviewService(dir).LaunchReviewFlow({}); }

void UseMissionCache(const std::string& dir) {
  ConfigManager config;
  const SystemLocalClock clock;
  RequestMissionDataManager manager(
      {"http://host/", "com.example.zorbel", "1.0.0", dir}, config, clock,
      [](const std::string&, RequestDataManager::Success success, RequestDataManager::Failed) { success({}, kSheet); });
  bool loaded = false;
  manager.Request("normal", [&](auto) { loaded = true; }, {});
  EXPECT_TRUE(loaded);
}

const Store kStores[] = {
    {"SaveFile", "Player.sav", "Player.sav", UseSaveFile, ""},
    {"SaveFileTemp", "Player.sav.tmp", "Player.sav", UseSaveFile, ""},
    {"Prefs", "prefs.sqlite", "prefs.sqlite", UsePrefs, ""},
    {"PrefsLog", "prefs.sqlite-wal", "prefs.sqlite", UsePrefs, ""},
    {"PrefsShared", "prefs.sqlite-shm", "prefs.sqlite", UsePrefs, ""},
    {"Notifications", "notifications.json", "notifications.json", UseNotifications, "reminder"},
    {"NotificationsTemp", "notifications.json.tmp", "notifications.json", UseNotifications, "reminder"},
    {"AnalyticsJournal", "analytics.jsonl", "analytics.jsonl", UseJournal, "journal_call"},
    {"ReviewJournal", "review_requests.jsonl", "review_requests.jsonl", UseReview, "launch_review_flow"},
    {"MissionCache", "Mission/data.json", "Mission/data.json", UseMissionCache, kSheet},
    {"MissionCacheTemp", "Mission/data.json.tmp", "Mission/data.json", UseMissionCache, kSheet},
    {"MissionCacheFolder", "Mission", "Mission/data.json", UseMissionCache, kSheet},
};

struct Row {
  Store store;
  Hostile kind;
};

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return std::string(info.param.store.name) + "_" + kit::testing::HostileName(info.param.kind);
}

class HostileDataFiles : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorbel-hostile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    kit::PlayerPrefs::UseInMemory();
  }
  void TearDown() override {
    kit::PlayerPrefs::UseInMemory();
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_P(HostileDataFiles, StoreStartsAndWritesWithoutHangingOrWritingOutside) {
  const Row& row = GetParam();
  const fs::path dir = root_ / "data";
  const fs::path outside = root_ / "elsewhere" / "file";
  fs::create_directories(dir);
  kit::testing::PlaceHostile(row.kind, dir / row.store.file, outside);
  kit::log::ScopedCapture log;
  kit::testing::HangGuard(60);
  row.store.use(dir.string() + "/");
  kit::testing::HangGuard(0);

  const fs::path written = dir / row.store.written;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(written))) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(fs::status(written).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(kit::testing::OutsideUntouched(outside)) << "nothing written through the link";
  const bool hugeJournal = row.kind == Hostile::Huge && std::string(row.store.written).ends_with(".jsonl");
  if (*row.store.holds && !hugeJournal) {
    EXPECT_NE(kit::testing::FileText(written).find(row.store.holds), std::string::npos)
        << ::testing::PrintToString(log.Lines());
  }
}

// A list that is not one is set aside, and the reminder starts a new list.
TEST(NotificationList, ThatIsNoListIsSetAsideAndStartsAfresh) {
  std::string pattern = (fs::temp_directory_path() / "zorbel-notifications-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  for (const char* damaged : {"not json", R"({"title":"an object"})"}) {
    std::ofstream(dir / "notifications.json") << damaged;
    kit::log::ScopedCapture log;
    UseNotifications(dir.string() + "/");
    nlohmann::json list = nlohmann::json::parse(kit::testing::FileText(dir / "notifications.json"), nullptr, false);
    ASSERT_TRUE(list.is_array()) << damaged;
    EXPECT_EQ(list.size(), 1u) << damaged;
    EXPECT_TRUE(log.Contains("is not a list of notifications; kept as")) << ::testing::PrintToString(log.Lines());
    int kept = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().rfind("notifications.json.corrupt-", 0) == 0) {
        ++kept;
        EXPECT_EQ(kit::testing::FileText(e.path()), damaged);
        fs::remove(e.path());
      }
    }
    EXPECT_EQ(kept, 1) << damaged;
  }
  fs::remove_all(dir);
}

std::vector<Row> AllRows() {
  std::vector<Row> rows;
  for (const Store& store : kStores) {
    for (Hostile kind : kit::testing::AllHostile()) rows.push_back({store, kind});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Stores, HostileDataFiles, ::testing::ValuesIn(AllRows()), RowName);

}  // namespace
}  // namespace zorbel
