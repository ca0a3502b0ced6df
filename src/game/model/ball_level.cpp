/*
 * Draws spawn levels from a window above a minimum kept in the preferences.
 */
#include "game/model/ball_level.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel {

int BallLevel::Min() const { return kit::PlayerPrefs::GetInt(kMinKey, 0); }

int BallLevel::GetRandom() {
  int min = Min();
  return _random.Range(min, min + _config.NumberOfLevelRange + 1);
}

void BallLevel::RaiseRange(int level) {
  kit::PlayerPrefs::SetInt(kMinKey, Min() + _config.NumberOfRaiseLevel);
  kit::PlayerPrefs::SetInt(kRaisedUpCurLevelKey, level);
  // Read back after the write, so subscribers get the raised minimum.
  _changedMinimum.OnNext(Min());
}

}  // namespace zorbel
