/*
 * Runs the mission use cases through their controller, with the fake client answering by hand and
 * progress kept in in-memory preferences. A success first asks the point history for running
 * occurrences, then sends the completion, and only after that answer does a sequence move on and
 * store its step. Each test calls Build itself, after placing any stored steps, because they are
 * read at initialisation. Frames must run after an answer before the next request appears.
 */
#include <gtest/gtest.h>

#include "fake_point_system.h"
#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "pointsystem/screens/mission/ps_mission_controller.h"
#include "routine_runner.h"

namespace zorbel::screens {
namespace {

using testing::FakePointSystem;
using testing::RoutineRunner;
namespace qz = Qz::PointSystem;

// A history record of a mission that is still running; its option data names the occurrence in
// later requests.
qz::PointHistory::PointHistoryResult Occurrence(const std::string& optionData) {
  qz::PointHistory::PointHistoryResult r;
  r.option_data = optionData;
  r.status = "occurrence";
  return r;
}

class MissionServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::PlayerPrefs::UseInMemory(); }

  // The repository is made first because three of the use cases are given a reference to it, and
  // the controller last because it refers to all five. The default sequence has three ids, so its
  // steps run from 0 to 3, where 3 means complete.
  void Build(MissionSettingsSO so = MissionSettingsSO({{"a", {101, 102, 103}}})) {
    repository = std::make_unique<MissionRepository>(std::move(so));
    initialize = std::make_unique<InitializeMission>(settings, *repository);
    start = std::make_unique<StartMission>(client, settings);
    success = std::make_unique<SuccessMission>(client, settings, *repository);
    fail = std::make_unique<FailMission>(client, settings);
    reset = std::make_unique<ResetMissionSequence>(settings, *repository);
    controller = std::make_unique<PsMissionController>(*initialize, *start, *success, *fail, *reset);
    controller->Initialize();
  }
  // The key must be one that Build was given, since the result of Find is used without a check.
  int Current(const std::string& key) { return settings.Find(key)->CurrentMissionId(); }
  int Step(const std::string& key) { return settings.Find(key)->ProgressStep(); }

  // Runs one sequence success through to its answer, with no running occurrence.
  void SucceedOnce(const std::string& key) {
    auto done = runner.Start(controller->SuccessMissionSequence(key, {}));
    // An empty history means no occurrence to name, so the completion that follows carries empty
    // option data. A failing ASSERT here ends only this helper, not the test that called it.
    ASSERT_TRUE(client.pointHistory.Answer(std::vector<qz::PointHistory::PointHistoryResult>{}));
    runner.Frames();
    ASSERT_TRUE(client.missionComplete.Answer(qz::MissionComplete::MissionCompleteResult{}));
    runner.Frames();
    ASSERT_EQ(done->value_or(PsResult::Failed), PsResult::Ok);
  }

  // The services are declared after the client, the settings and the repository they refer to, so
  // they are destroyed before them.
  FakePointSystem client;
  RoutineRunner runner;
  MissionSettings settings;
  std::unique_ptr<MissionRepository> repository;
  std::unique_ptr<InitializeMission> initialize;
  std::unique_ptr<StartMission> start;
  std::unique_ptr<SuccessMission> success;
  std::unique_ptr<FailMission> fail;
  std::unique_ptr<ResetMissionSequence> reset;
  std::unique_ptr<PsMissionController> controller;
};

TEST_F(MissionServiceTest, SequenceAdvancesStoresItsStepAndStopsWhenComplete) {
  Build();
  EXPECT_EQ(Current("a"), 101);
  SucceedOnce("a");
  SucceedOnce("a");
  // Two successes move the step from 0 to 2, which selects the third id, 103. The last request was
  // for 102, the id that was current before the second success.
  EXPECT_EQ(Current("a"), 103);
  EXPECT_EQ(kit::PlayerPrefs::GetInt("QZPS_MISSION_PROGRESS_a", -1), 2);
  EXPECT_EQ(client.calls.back(), "SendMissionComplete 102 ");
  SucceedOnce("a");
  EXPECT_TRUE(settings.Find("a")->IsCompleted());
  EXPECT_EQ(Step("a"), 3);

  client.calls.clear();
  kit::log::ScopedCapture capture;
  // All four are started before the loop body runs, and each must have ended without a frame. The
  // fallback is Ok, so a routine still waiting would fail the check.
  for (const auto& task :
       {runner.Start(controller->SuccessMissionSequence("a", {})),
        runner.Start(controller->FailMissionSequence("a", {})), runner.Start(controller->StartMissionSequence("a", {})),
        runner.Start(controller->StartMissionSequence("missing", {}))}) {
    EXPECT_EQ(task->value_or(PsResult::Ok), PsResult::Failed);
  }
  // A completed sequence and an unknown key are both refused before a request is sent.
  EXPECT_TRUE(client.calls.empty());
  EXPECT_EQ(Step("a"), 3);
}

TEST_F(MissionServiceTest, StoredStepIsReadAtInitialisation) {
  kit::PlayerPrefs::SetInt("QZPS_MISSION_PROGRESS_a", 1);
  kit::PlayerPrefs::SetInt("QZPS_MISSION_PROGRESS_b", 99);  // damaged: past the end
  Build(MissionSettingsSO({{"a", {101, 102, 103}}, {"b", {7}}}));
  // The stored step is an index into the ids: step 1 of 101, 102, 103 is 102.
  EXPECT_EQ(Current("a"), 102);
  EXPECT_TRUE(settings.Find("b")->IsCompleted());
  // The stored 99 is brought down to the length of the list, here 1, which is the same state as a
  // sequence that was completed.
  EXPECT_EQ(Step("b"), 1);
}

TEST_F(MissionServiceTest, DuplicateKeyKeepsTheFirstEntry) {
  kit::log::ScopedCapture capture;
  Build(MissionSettingsSO({{"a", {1}}, {"a", {2}}}));
  // The second entry under the same key is ignored and logged, so the current id is 1 and not 2.
  EXPECT_EQ(Current("a"), 1);
  EXPECT_TRUE(capture.Contains("given twice"));
}

TEST_F(MissionServiceTest, FailSequenceSendsTheCurrentIdWithTheFirstOccurrenceAndKeepsTheStep) {
  Build();
  auto done = runner.Start(controller->FailMissionSequence("a", {}));
  // The history is asked for the current id and for running occurrences only.
  EXPECT_EQ(client.calls.back(), "SendPointHistory 101 '' occurrence");
  client.pointHistory.Answer(std::vector{Occurrence("first"), Occurrence("second")});
  runner.Frames();
  // Two occurrences are running but only the first is failed.
  EXPECT_EQ(client.calls.back(), "SendMissionFailed 101 first");
  client.missionFailed.Answer(qz::MissionFailed::MissionFailedResult{});
  runner.Frames();
  EXPECT_EQ(done->value_or(PsResult::Failed), PsResult::Ok);
  // A failure leaves the sequence where it was, so the same mission can be tried again.
  EXPECT_EQ(Step("a"), 0);
}

TEST_F(MissionServiceTest, SuccessCompletesTheFirstOccurrenceReturned) {
  Build();
  auto done = runner.Start(controller->SuccessMission(55, {}));
  client.pointHistory.Answer(std::vector{Occurrence("opt-1"), Occurrence("opt-2")});
  runner.Frames();
  // A single mission is completed by its id alone, with the option data of the first occurrence.
  EXPECT_EQ(client.calls.back(), "SendMissionComplete 55 opt-1");
}

TEST_F(MissionServiceTest, StartWithRejectFailsEveryRunningOccurrenceInTurnBeforeTheAction) {
  Build();
  // The last argument asks for running occurrences to be rejected before the new start.
  auto done = runner.Start(start->Drive(9, {}, true));
  client.pointHistory.Answer(std::vector{Occurrence("x"), Occurrence("y"), Occurrence("z")});
  for (const char* expected : {"SendMissionFailed 9 x", "SendMissionFailed 9 y", "SendMissionFailed 9 z"}) {
    // The frame comes first in each round: it lets the routine take the previous answer and send
    // the next failure. The action follows only when the third failure has been answered.
    runner.Frames();
    ASSERT_EQ(client.calls.back(), expected);
    EXPECT_EQ(client.missionFailed.callbacks.size(), 1u);  // one at a time
    client.missionFailed.Answer(qz::MissionFailed::MissionFailedResult{});
  }
  runner.Frames();
  EXPECT_EQ(client.calls.back(), "SendMissionAction 9");
  client.missionAction.Answer(qz::MissionAction::MissionActionResult{});
  runner.Frames();
  EXPECT_EQ(done->value_or(PsResult::Failed), PsResult::Ok);

  // Through the controller a start never rejects.
  client.calls.clear();
  runner.Start(controller->StartMission(9, {}));
  // The action is the first and only request, so no history is asked for and no occurrence is
  // failed.
  EXPECT_EQ(client.calls, std::vector<std::string>{"SendMissionAction 9"});
}

TEST_F(MissionServiceTest, CancelledSequenceSuccessDoesNotAdvance) {
  Build();
  kit::CancellationSource source;
  auto done = runner.Start(controller->SuccessMissionSequence("a", source.Token()));
  client.pointHistory.Answer(std::vector<qz::PointHistory::PointHistoryResult>{});
  runner.Frames();
  // The completion has been sent but not answered, so the step must not count yet. Cancelling ends
  // the routine as Cancelled, with the step at 0 and no key written to the preferences.
  source.Cancel();  // the completion request failed and waits for a retry
  runner.Frames();
  EXPECT_EQ(done->value_or(PsResult::Ok), PsResult::Cancelled);
  EXPECT_EQ(Step("a"), 0);
  EXPECT_FALSE(kit::PlayerPrefs::HasKey("QZPS_MISSION_PROGRESS_a"));
}

TEST_F(MissionServiceTest, ResetPutsSequencesBackAndStoresZero) {
  kit::PlayerPrefs::SetInt("QZPS_MISSION_PROGRESS_a", 2);
  kit::PlayerPrefs::SetInt("QZPS_MISSION_PROGRESS_b", 1);
  Build(MissionSettingsSO({{"a", {1, 2, 3}}, {"b", {4, 5}}}));
  controller->ResetMissionSequenceAll();
  EXPECT_EQ(Step("a"), 0);
  EXPECT_EQ(Step("b"), 0);
  // The reset writes a 0 and does not delete the key; with a deleted key the fallback of -1 would
  // come back.
  EXPECT_EQ(kit::PlayerPrefs::GetInt("QZPS_MISSION_PROGRESS_a", -1), 0);
  EXPECT_EQ(kit::PlayerPrefs::GetInt("QZPS_MISSION_PROGRESS_b", -1), 0);
}

}  // namespace
}  // namespace zorbel::screens
