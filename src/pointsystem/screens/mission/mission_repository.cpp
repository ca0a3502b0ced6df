/*
 * Reads and writes the steps through PlayerPrefs under the prefixed key; a sequence "a" uses
 * "QZPS_MISSION_PROGRESS_a".
 */
#include "pointsystem/screens/mission/mission_repository.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel::screens {

int MissionRepository::GetProgressStep(const std::string& key) const {
  return kit::PlayerPrefs::GetInt(kKeyPrefix + key, 0);
}

void MissionRepository::SaveProgressStep(const std::string& key, int step) {
  kit::PlayerPrefs::SetInt(kKeyPrefix + key, step);
  // Called with every step, so progress does not wait for a later save.
  kit::PlayerPrefs::Save();
}

}  // namespace zorbel::screens
