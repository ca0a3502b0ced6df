/*
 * Opens a countdown on the first launch and lets a player be tagged only while time is left on it.
 */
#include "analytics/first_session_segmetns_manager.h"

#include <string>

#include "analytics/analytics_manager.h"
#include "kit/prefs/player_prefs.h"
#include "kit/time/clock.h"

namespace zorbel {

void FirstSessionSegmetnsManager::Start() {
  if (kit::PlayerPrefs::GetInt(kFirstSessionKey, 1) != 1) return;
  // Cleared as the window opens, so a later launch returns above with the timer still 0 and
  // CanSetSegments false.
  kit::PlayerPrefs::SetInt(kFirstSessionKey, 0);
  kit::PlayerPrefs::Save();
  _countTimer = TIME_LIMIT;
  _counting = true;
}

void FirstSessionSegmetnsManager::Update(float) {
  if (!_counting) return;
  if (_countTimer < 0) {
    _counting = false;
    return;
  }
  // Counts by the unscaled clock, not by the frame time passed in.
  _countTimer -= static_cast<float>(_clock.UnscaledDeltaTime());
}

void FirstSessionSegmetnsManager::SetSegmentsWithChecks(int showCubeNum) {
  if (!CanSetSegments()) return;
  if (showCubeNum != 512 && showCubeNum != 1024 && showCubeNum != 2048) return;
  _analytics.SetABTestName("MAXCube_" + std::to_string(showCubeNum));
}

}  // namespace zorbel
