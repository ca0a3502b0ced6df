#include "game/provisional/provisional_mission.h"

#include <cstdio>

namespace zorbel {

void ProvisionalAdvanceMissionController::Advance(const std::string& key, int advance) {
  std::fprintf(stderr, "[provisional] Advance %s %d\n", key.c_str(), advance);
}

void ProvisionalAdvanceMissionPresenter::AdvancedMission(const std::string& key) {
  std::fprintf(stderr, "[provisional] AdvancedMission %s\n", key.c_str());
  _advanced.OnNext(key);
}

void ProvisionalAdvanceMissionPresenter::UpdateInfo(const std::string& key) {
  std::fprintf(stderr, "[provisional] UpdateInfo %s\n", key.c_str());
  _updateInfo.OnNext(key);
}

void ProvisionalMissionProgressDataRegisterController::Register(std::shared_ptr<BaseMissionProgressData>) {
  std::fprintf(stderr, "[provisional] Register mission progress data\n");
}

void ProvisionalMissionProgressDataRegisterController::Reset() {
  std::fprintf(stderr, "[provisional] Reset mission progress data\n");
}

int ProvisionalMissionProgressDataRegisterController::GetOptionValue(const std::string& key) const {
  std::fprintf(stderr, "[provisional] GetOptionValue %s -> -1\n", key.c_str());
  return -1;
}

}  // namespace zorbel
