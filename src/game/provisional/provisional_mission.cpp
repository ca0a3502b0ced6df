/*
 * Logs mission calls and keeps no progress. Only the presenter passes anything on: its two methods
 * publish the key to whoever subscribed to the matching stream.
 */
#include "game/provisional/provisional_mission.h"
#include "kit/log/log.h"

#include <cstdio>

namespace zorbel {

void ProvisionalAdvanceMissionController::Advance(const std::string& key, int advance) {
  kit::log::Debug("[provisional] Advance %s %d", key.c_str(), advance);
}

void ProvisionalAdvanceMissionPresenter::AdvancedMission(const std::string& key) {
  kit::log::Debug("[provisional] AdvancedMission %s", key.c_str());
  _advanced.OnNext(key);
}

void ProvisionalAdvanceMissionPresenter::UpdateInfo(const std::string& key) {
  kit::log::Debug("[provisional] UpdateInfo %s", key.c_str());
  _updateInfo.OnNext(key);
}

// The record is not kept, so registering one does not change what GetOptionValue returns.
void ProvisionalMissionProgressDataRegisterController::Register(std::shared_ptr<BaseMissionProgressData>) {
  kit::log::Debug("[provisional] Register mission progress data");
}

void ProvisionalMissionProgressDataRegisterController::Reset() {
  kit::log::Debug("[provisional] Reset mission progress data");
}

// The negative result makes MakeBallMissionTrigger::GetTargetLevel return empty, so neither chains
// nor hearts advance that mission.
int ProvisionalMissionProgressDataRegisterController::GetOptionValue(const std::string& key) const {
  kit::log::Debug("[provisional] GetOptionValue %s -> -1", key.c_str());
  return -1;
}

}  // namespace zorbel
