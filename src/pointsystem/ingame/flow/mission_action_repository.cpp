/*
 * Keeps each mission's option data under its own key, so missions do not overwrite each other.
 */
#include "pointsystem/ingame/flow/mission_action_repository.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/prefs/player_prefs.h"

namespace zorbel {

std::string MissionActionRepository::GetOptionData(int missionNumber) const {
  return kit::PlayerPrefs::GetString(KeyOf(missionNumber), "");
}

void MissionActionRepository::SaveOptionData(int missionNumber, const std::string& optionData) {
  kit::PlayerPrefs::SetString(KeyOf(missionNumber), optionData);
  // A failed save is only logged; the caller is not told.
  if (!kit::PlayerPrefs::Save()) kit::log::Error("point system: mission option data could not be saved");
}

}  // namespace zorbel
