/*
 * Draws new ball levels from a window whose lower end is persisted and bounded on each read.
 */
#include "game/model/ball/ball_level.h"

#include <algorithm>

#include "kit/prefs/player_prefs.h"

namespace zorbel {

int BallLevel::Min() const { return std::clamp(kit::PlayerPrefs::GetInt(kMinKey, 0), 0, HighestMin()); }

// Limit 50 and range 5 give 45. The floor of 0 keeps std::clamp's bounds in order, as it requires.
int BallLevel::HighestMin() const { return std::max(0, _config.BallLevelLimit - _config.NumberOfLevelRange); }

int BallLevel::GetRandom() {
  int min = Min();
  return _random.Range(min, min + _config.NumberOfLevelRange + 1);
}

void BallLevel::RaiseRange(int level) {
  kit::PlayerPrefs::SetInt(kMinKey, std::min(Min() + _config.NumberOfRaiseLevel, HighestMin()));
  kit::PlayerPrefs::SetInt(kRaisedUpCurLevelKey, level);
  _changedMinimum.OnNext(Min());
}

}  // namespace zorbel
