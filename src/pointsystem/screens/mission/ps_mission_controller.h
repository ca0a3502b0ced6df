/*
 * Gives hosts a single entry point to the mission steps and forwards each call to the matching use
 * case, keeping no state of its own. Initialize comes first, since the sequence calls and the
 * resets work on the sequences it loads. The id calls do not need it. Results come back from the
 * use cases unchanged.
 */
#pragma once
// The mission service of the package for hosts.
#include <string>

#include "pointsystem/screens/mission/fail_mission.h"
#include "pointsystem/screens/mission/initialize_mission.h"
#include "pointsystem/screens/mission/reset_mission_sequence.h"
#include "pointsystem/screens/mission/start_mission.h"
#include "pointsystem/screens/mission/success_mission.h"

namespace zorbel::screens {

// The sequence calls act on the current mission of the key. With the use cases of this package
// they give Failed when the key is not held or its sequence is complete, and Cancelled when no
// answer came.
class IPsMissionController {
 public:
  virtual ~IPsMissionController() = default;
  virtual void Initialize() = 0;
  virtual kit::Task<PsResult> StartMission(int missionId, kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> StartMissionSequence(std::string missionSequenceKey, kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> SuccessMission(int missionId, kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> SuccessMissionSequence(std::string missionSequenceKey, kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> FailMission(int missionId, kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> FailMissionSequence(std::string missionSequenceKey, kit::CancellationToken token) = 0;
  virtual void ResetMissionSequenceAll() = 0;
  virtual void ResetMissionSequence(const std::string& key) = 0;
};

// Three methods share their names with the classes StartMission, SuccessMission and FailMission,
// so inside this class those names mean the methods. The use cases are held by reference and must
// outlive the controller and its running tasks.
class PsMissionController : public IPsMissionController {
 public:
  PsMissionController(IInitializeMission& initialize, IStartMission& start, ISuccessMission& success,
                      IFailMission& fail, IResetMissionSequence& reset)
      : _initialize(initialize), _start(start), _success(success), _fail(fail), _reset(reset) {}

  void Initialize() override { _initialize.Drive(); }
  kit::Task<PsResult> StartMission(int missionId, kit::CancellationToken token) override {
    // False leaves occurrences that are already running alone; the interface has no default, so it
    // is spelled out.
    co_return co_await _start.Drive(missionId, token, false);
  }
  // The key is taken by value so that the coroutine owns it while suspended; a reference could
  // outlive the caller's string.
  kit::Task<PsResult> StartMissionSequence(std::string key, kit::CancellationToken token) override {
    co_return co_await _start.Drive(std::move(key), token, false);
  }
  kit::Task<PsResult> SuccessMission(int missionId, kit::CancellationToken token) override {
    co_return co_await _success.Drive(missionId, token);
  }
  kit::Task<PsResult> SuccessMissionSequence(std::string key, kit::CancellationToken token) override {
    // On Ok this also moves the sequence to its next mission and stores the step.
    co_return co_await _success.Drive(std::move(key), token);
  }
  kit::Task<PsResult> FailMission(int missionId, kit::CancellationToken token) override {
    co_return co_await _fail.Drive(missionId, token);
  }
  kit::Task<PsResult> FailMissionSequence(std::string key, kit::CancellationToken token) override {
    // Leaves the step unchanged, so the next start of this key picks the same mission.
    co_return co_await _fail.Drive(std::move(key), token);
  }
  void ResetMissionSequenceAll() override { _reset.Drive(); }
  void ResetMissionSequence(const std::string& key) override { _reset.Drive(key); }

 private:
  IInitializeMission& _initialize;
  IStartMission& _start;
  ISuccessMission& _success;
  IFailMission& _fail;
  IResetMissionSequence& _reset;
};

}  // namespace zorbel::screens
