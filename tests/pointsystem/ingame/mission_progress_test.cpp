/*
 * Checks mission counting, claiming and locking over a real save file in a temporary folder. An
 * event goes through AdvanceMissionController to the use case registered for its key, which raises
 * the count in MissionProgressRepository unless the record on show for that key is locked. Records
 * made by Show take their progress from the same repository, so a test can advance through the
 * controller and read the result from the record, the repository or a second reader of the folder.
 * Unlock timers live apart from that file, in PlayerPrefs, under keys that contain the day of the
 * manual clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/model/ball/ball_display_number.h"
#include "ingame_fakes.h"
#include "kit/prefs/player_prefs.h"
#include "pointsystem/ingame/core/mission_data_map.h"
#include "pointsystem/ingame/mission/advance_mission_controller.h"
#include "pointsystem/ingame/mission/calculate_complete_mission_use_case.h"
#include "pointsystem/ingame/mission/completed_mission_count_presenter.h"
#include "pointsystem/ingame/mission/make_ball_mission_progress_data.h"
#include "pointsystem/ingame/mission/mission_progress_data_register_controller.h"
#include "pointsystem/ingame/mission/mission_progress_repository.h"
#include "pointsystem/ingame/mission/mission_unlock_timer.h"
#include "pointsystem/ingame/mission/save_completed_mission_use_case.h"
#include "shared/config/config_manager.h"
#include "shared/mission/mission_key.h"

namespace zorbel {
namespace {

using testing::ManualClock;
using testing::TempDir;

constexpr kit::SaveFileSettings kFastKeys{1000};

struct MissionFixture : ::testing::Test {
  // Declared first and so destroyed last: the folder is removed only after the save file in it is
  // gone.
  TempDir dir;
  ManualClock clock;
  ConfigManager config;
  std::unique_ptr<MissionSaveFile> file;
  std::unique_ptr<MissionProgressRepository> repo;
  MissionProgressProvider provider;
  AdvanceMissionUseCaseProvider useCases;
  AdvanceMissionPresenter presenter;
  std::unique_ptr<AdvanceMissionController> controller;
  // Registers into the same provider the use cases were given, which is how a record made by Show
  // can lock or pass events.
  MissionProgressDataRegisterController registry{provider};
  BallDisplayNumber display{BallDisplayNumberList{}};

  void SetUp() override {
    // Called here and not in Reopen, so the in-memory preferences are not set up again when a test
    // reopens the save file.
    kit::PlayerPrefs::UseInMemory();
    Reopen();
  }
  // A new run over the same folder, as after the process was killed.
  void Reopen() {
    // Users go before what they use: the controller was built on the use cases, they on the
    // repository, and that on the file. Records from earlier Show calls belong to the old
    // repository, so show them again before using them.
    controller.reset();
    useCases = AdvanceMissionUseCaseProvider{};
    repo.reset();
    file = std::make_unique<MissionSaveFile>(dir.path, "com.example.zorbel", kFastKeys);
    repo = std::make_unique<MissionProgressRepository>(*file);
    // Each key needs its own use case; an event whose key has none does nothing.
    for (const char* key : MissionKey::All()) {
      useCases.Register(std::make_unique<AdvanceMissionUseCaseProvider::UseCase>(key, *repo, provider));
    }
    controller = std::make_unique<AdvanceMissionController>(useCases, presenter);
  }
  std::shared_ptr<BaseMissionProgressData> Show(const std::string& key, int number, int clear, int option = 0,
                                                bool needTimer = false) {
    auto record = std::make_shared<BaseMissionProgressData>(*repo, clock, config);
    // The second argument is 100 + number, 103 for mission 3, so a mix-up of the two would show.
    record->Initialize(key, 100 + number, number, clear, option, needTimer);
    registry.Register(record);
    return record;
  }
  void Advance(const std::string& key, int times) {
    // Sends single steps, as separate events would arrive, not one step of the full amount.
    for (int i = 0; i < times; ++i) controller->Advance(key, 1);
  }
};

TEST_F(MissionFixture, CountsTowardTheGoalAndPastIt) {
  auto merge = Show(MissionKey::MERGE_BALL, 3, 5);
  Advance(MissionKey::MERGE_BALL, 3);
  EXPECT_EQ(merge->AdvanceCount(), 3);
  // 3 of 5 steps give 0.6.
  EXPECT_FLOAT_EQ(merge->GetProgress(), 0.6f);
  EXPECT_FALSE(merge->HasCleared());
  Advance(MissionKey::MERGE_BALL, 2);
  EXPECT_TRUE(merge->HasCleared());
  Advance(MissionKey::MERGE_BALL, 2);
  EXPECT_EQ(merge->AdvanceCount(), 7);  // not capped
}

TEST_F(MissionFixture, EveryKnownKeyCountsAndUnknownKeysDoNothing) {
  std::vector<std::string> published;
  auto sub = presenter.ObservableAdvancedMission().Subscribe([&](const std::string& k) { published.push_back(k); });
  for (const char* key : MissionKey::All()) controller->Advance(key, 1);
  // The unknown key is not published either, so the number of published events equals the number
  // of known keys.
  controller->Advance("no_such_key", 1);
  for (const char* key : MissionKey::All()) EXPECT_EQ(repo->GetAdvanceCount(key), 1) << key;
  EXPECT_EQ(published.size(), MissionKey::All().size());
  EXPECT_EQ(repo->GetAdvanceCount("no_such_key"), 0);
}

TEST_F(MissionFixture, KeyWithoutRecordOnShowStillCounts) {
  Advance(MissionKey::USE_FAN, 2);
  EXPECT_EQ(repo->GetAdvanceCount(MissionKey::USE_FAN), 2);
}

TEST_F(MissionFixture, SecondMissionLocksForThreeHoursAndDropsEventsMeanwhile) {
  std::vector<std::string> published;
  auto sub = presenter.ObservableAdvancedMission().Subscribe([&](const std::string& k) { published.push_back(k); });
  auto hammer = Show(MissionKey::USE_HAMMER, 9, 1, 0, /*needTimer=*/true);
  // Three hours are 3 * 3600 = 10800 seconds.
  EXPECT_EQ(hammer->RemainSec(), 10800);
  EXPECT_TRUE(hammer->IsLocked());
  Advance(MissionKey::USE_HAMMER, 1);
  EXPECT_EQ(hammer->AdvanceCount(), 0);
  EXPECT_EQ(published, std::vector<std::string>{MissionKey::USE_HAMMER});  // still published

  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(hammer->RemainSec(), 10799);
  // Together with the one second before, this is exactly 10800: the lock ends when the remaining
  // time reaches 0, not a second later.
  clock.Advance(std::chrono::seconds(10799));
  EXPECT_EQ(hammer->RemainSec(), 0);
  EXPECT_FALSE(hammer->IsLocked());
  Advance(MissionKey::USE_HAMMER, 1);
  EXPECT_TRUE(hammer->HasCleared());
}

TEST_F(MissionFixture, TimerIsSetOncePerDayAndNotWhenSwitchedOff) {
  auto first = Show(MissionKey::MERGE_BALL, 4, 5, 0, true);
  clock.Advance(std::chrono::hours(1));
  auto again = Show(MissionKey::MERGE_BALL, 4, 5, 0, true);  // list rebuilt later that day
  // Set at 10:00, the lock ends at 13:00. The rebuild at 11:00 keeps that end, which leaves two
  // hours, or 7200 seconds.
  EXPECT_EQ(again->RemainSec(), 7200);
  clock.Advance(std::chrono::hours(3));
  EXPECT_EQ(Show(MissionKey::MERGE_BALL, 4, 5, 0, true)->RemainSec(), 0);  // expired, not set again

  EXPECT_FALSE(Show(MissionKey::USE_HEART, 6, 1, 0, false)->IsLocked());  // first mission of a key
  config.SetJson(R"({"use_mission_timer": false})");
  // -1 means that no timer exists, while 0 means that one has run out.
  EXPECT_EQ(Show(MissionKey::USE_FAN, 8, 1, 0, true)->RemainSec(), -1);
}

TEST_F(MissionFixture, TimerOfYesterdayIsNotSeenTodayAndLocksAgain) {
  // A lock set at 23:00 ends at 02:00, so at 00:30 it would have 5400 seconds left. Reading 10800
  // below shows that the new day set its own timer.
  clock.now = LocalTime::FromLocal(2024, 5, 1, 23, 0);
  Show(MissionKey::MERGE_BALL, 4, 5, 0, true);
  clock.now = LocalTime::FromLocal(2024, 5, 2, 0, 30);
  auto nextDay = Show(MissionKey::MERGE_BALL, 4, 5, 0, true);
  EXPECT_EQ(nextDay->RemainSec(), 10800);
  EXPECT_TRUE(kit::PlayerPrefs::HasKey("merge_ball_4UnlockTimer2024/05/02"));
}

TEST_F(MissionFixture, ForceUnlockEndsTheLockForTheDay) {
  auto record = Show(MissionKey::USE_CHANGE, 5, 1, 0, true);
  record->ForceUnlock();
  EXPECT_EQ(record->RemainSec(), 0);
  // The ended timer stays stored for the day, so building the record again finds it and does not
  // lock anew.
  EXPECT_EQ(Show(MissionKey::USE_CHANGE, 5, 1, 0, true)->RemainSec(), 0);
}

TEST_F(MissionFixture, TimerValueIsThePackedLocalTickForm) {
  Show(MissionKey::USE_HEART, 2, 1, 0, true);
  std::string text = kit::PlayerPrefs::GetString("use_heart_2UnlockTimer2024/05/01");
  std::int64_t packed = std::stoll(text);
  EXPECT_LT(packed, 0);  // bit 63: the local-time marker
  auto back = LocalTime::FromBinary(packed);
  ASSERT_TRUE(back);
  EXPECT_EQ(LocalTime::DateMinuteText(*back), "2024/05/01 13:00");
  // 2024-05-01 13:00 local in UTC ticks since 0001-01-01.
  auto unix =
      std::chrono::duration_cast<std::chrono::seconds>(LocalTime::FromLocal(2024, 5, 1, 13, 0).time_since_epoch())
          .count();
  // The mask clears the top two bits and leaves the ticks, each 100 nanoseconds, so a second is
  // 10,000,000 of them. The added constant is the number of ticks from the year 1 to 1970.
  EXPECT_EQ(packed & 0x3FFFFFFFFFFFFFFFll, unix * 10'000'000 + 621'355'968'000'000'000ll);
  EXPECT_EQ(*LocalTime::FromBinary(LocalTime::ToBinary(clock.now)), clock.now);
}

TEST_F(MissionFixture, UnreadableTimerTextMeansNoTimer) {
  kit::PlayerPrefs::SetString("use_fan_3UnlockTimer2024/05/01", "garbage");
  // Unreadable text gives the same -1 as no timer at all, so it does not lock the mission.
  EXPECT_EQ(MissionUnlockTimer::RemainSec("use_fan_3", clock), -1);
}

TEST_F(MissionFixture, ClaimResetsOnlyThatKeyAndUnknownNumbersChangeNothing) {
  MissionDataMap sheet;
  sheet.Append(MissionKey::MERGE_BALL, MissionData{3, "", 5, 0, 104, 0, false});
  // The first field is the number that Execute looks up, so 11 leads to USE_FAN, while 99 matches
  // no row and returns false.
  sheet.Append(MissionKey::USE_FAN, MissionData{11, "", 2, 0, 151, 0, false});
  SaveCompletedMissionUseCase save(sheet, *repo);
  Advance(MissionKey::MERGE_BALL, 4);
  Advance(MissionKey::USE_FAN, 3);

  EXPECT_FALSE(save.Execute(99));
  EXPECT_EQ(repo->GetAdvanceCount(MissionKey::USE_FAN), 3);
  EXPECT_EQ(repo->GetCompletedMissionCount(MissionKey::USE_FAN), 0);

  EXPECT_TRUE(save.Execute(11));
  // The whole count of 3 goes back to 0 and the completed count rises from 0 to 1; the other key
  // keeps its 4.
  EXPECT_EQ(repo->GetAdvanceCount(MissionKey::USE_FAN), 0);
  EXPECT_EQ(repo->GetCompletedMissionCount(MissionKey::USE_FAN), 1);
  EXPECT_EQ(repo->GetAdvanceCount(MissionKey::MERGE_BALL), 4);
  EXPECT_EQ(repo->GetCompletedMissionCount(MissionKey::MERGE_BALL), 0);
}

TEST_F(MissionFixture, DailyResetStartsEveryKeyFromItsFirstMission) {
  // Completed missions are stored apart from the counts, so both kinds are filled before the reset
  // to show that both are cleared.
  repo->CompleteMission(MissionKey::MERGE_BALL);
  repo->CompleteMission(MissionKey::MERGE_BALL);
  Advance(MissionKey::MERGE_BALL, 6);
  Advance(MissionKey::FIRST_MERGE_BALL, 1);
  repo->ResetAllAdvance();
  for (const char* key : MissionKey::All()) {
    EXPECT_EQ(repo->GetAdvanceCount(key), 0) << key;
    EXPECT_EQ(repo->GetCompletedMissionCount(key), 0) << key;
  }
}

TEST_F(MissionFixture, EveryCountSurvivesAKillRightAfterItsCall) {
  auto merge = Show(MissionKey::MERGE_BALL, 3, 5);
  Advance(MissionKey::MERGE_BALL, 2);
  // Claiming needs no progress beforehand: it raises the completed count of a key that was not
  // advanced.
  repo->ClaimMission(MissionKey::USE_HEART);
  // A second reader of the folder sees each change as soon as its call returned.
  MissionSaveFile other(dir.path, "com.example.zorbel", kFastKeys);
  EXPECT_EQ(other.LoadInt(MissionKey::MERGE_BALL, -1), 2);
  EXPECT_EQ(other.LoadInt("use_heart_CompletedMission", -1), 1);
  // The goal of 5 was written by Show, under a name made of the key and the mission number.
  EXPECT_EQ(other.LoadInt("merge_ball_3_ClearCondition", -1), 5);
  // The default of -1 tells a stored 0 from a value that is not there.
  EXPECT_EQ(other.LoadInt(MissionSaveFile::kFirstDataKey, -1), 0);

  Advance(MissionKey::MERGE_BALL, 1);
  Reopen();
  EXPECT_EQ(repo->GetAdvanceCount(MissionKey::MERGE_BALL), 3);
  EXPECT_EQ(repo->GetCompletedMissionCount(MissionKey::USE_HEART), 1);
}

TEST_F(MissionFixture, SaveFileIsEncryptedAndAWrongPasswordStartsAfreshWithoutLosingTheOldFile) {
  Advance(MissionKey::MERGE_BALL, 2);
  std::ifstream in(dir.path / "Player.sav", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.find("merge_ball"), std::string::npos);

  // The repository was built on the old file, so it goes before that file is replaced. The
  // controller and use cases still refer to it and must not be used from here on.
  repo.reset();
  file = std::make_unique<MissionSaveFile>(dir.path, "another-password", kFastKeys);
  EXPECT_EQ(file->LoadInt(MissionKey::MERGE_BALL, 0), 0);
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
    // rfind with position 0 tests whether the name starts with this text; what follows the prefix
    // is left open.
    keptAside = keptAside || entry.path().filename().string().rfind("Player.sav.corrupt-", 0) == 0;
  }
  EXPECT_TRUE(keptAside);
}

TEST_F(MissionFixture, TaskNamesFillGoalAndOption) {
  auto base = Show(MissionKey::MERGE_BALL, 3, 5, 2);
  // v1 stands for the goal and v2 for the option, and each place they occur is filled.
  EXPECT_EQ(base->CreateTaskName("ボールをv1回合体 v1 v2"), "ボールを5回合体 5 2");
  auto zero = Show(MissionKey::USE_FAN, 4, 0, 0);
  // A goal or option of 0 leaves its placeholder in the text.
  EXPECT_EQ(zero->CreateTaskName("v1 v2"), "v1 v2");
}

TEST_F(MissionFixture, MakeBallTargetFollowsTheMinimumLevel) {
  kit::PlayerPrefs::SetInt("BallLevel", 5);
  auto record = std::make_shared<MakeBallMissionProgressData>(*repo, clock, config, display);
  record->Initialize(MissionKey::MAKE_BALL, 111, 7, 1, 2, false);
  registry.Register(record);
  // The target is the stored level plus the option: 5 + 2 = 7, which is displayed as 256.
  EXPECT_EQ(record->GetTargetLevel(), 7);
  EXPECT_EQ(record->CreateTaskName("v2のボールをv1個"), "256のボールを1個");
  // The target is worked out on each read, so raising the level to 6 moves it to 8, shown as 512,
  // without a new Initialize.
  kit::PlayerPrefs::SetInt("BallLevel", 6);
  EXPECT_EQ(record->GetTargetLevel(), 8);
  EXPECT_EQ(record->CreateTaskName("v2"), "512");

  EXPECT_EQ(registry.GetOptionValue(MissionKey::MAKE_BALL), 2);
  // -1 stands for a key that has no record on show.
  EXPECT_EQ(registry.GetOptionValue(MissionKey::USE_FAN), -1);
  EXPECT_EQ(registry.GetSpecialMissionProgressData<MakeBallMissionProgressData>(), record);
}

TEST_F(MissionFixture, RegisterReplacesSameKeyAndCountsClearedRows) {
  CompletedMissionCountPresenter countPresenter;
  CalculateCompleteMissionUseCase calculate(provider, countPresenter);
  std::vector<int> counts;
  auto sub = countPresenter.ObservableCalculatedCount().Subscribe([&](const int& n) { counts.push_back(n); });

  Show(MissionKey::USE_FAN, 8, 1);
  Show(MissionKey::USE_FAN, 9, 3);  // replaces the first
  Show(MissionKey::USE_HEART, 6, 1);
  // One step does not reach the second fan record's goal of 3. Had the first record, with a goal
  // of 1, stayed as well, the count would be 2.
  Advance(MissionKey::USE_FAN, 1);
  Advance(MissionKey::USE_HEART, 1);
  calculate.Execute();
  EXPECT_EQ(provider.Records().size(), 2u);
  EXPECT_EQ(counts, std::vector<int>{1});
}

TEST_F(MissionFixture, GoalOfZeroNeverClears) {
  auto record = Show(MissionKey::USE_FAN, 8, 0);
  Advance(MissionKey::USE_FAN, 3);
  // A goal of 0 gives a progress of 0 however high the count is, so nothing is divided by zero and
  // the mission does not clear.
  EXPECT_FLOAT_EQ(record->GetProgress(), 0.0f);
  EXPECT_FALSE(record->HasCleared());
}

}  // namespace
}  // namespace zorbel
