/*
 * Reports a merge level only when it beats the highest one stored under kSentKey.
 */
#include "game/model/score/max_level_event_trigger.h"

#include <string>

#include "kit/prefs/player_prefs.h"

namespace zorbel {

MaxLevelEventTrigger::MaxLevelEventTrigger(BallLevelPresenter& levelPresenter, IAnalyticsManager& analytics)
    : _analytics(analytics) {
  _subscription = levelPresenter.ObservableFixedFinalMergeLevel().Subscribe([this](const int& l) { SendEvent(l); });
}

void MaxLevelEventTrigger::SendEvent(int level) {
  // With 12 stored, another 12 returns here, while 14 is stored and sent as max_cube_14.
  if (level <= kit::PlayerPrefs::GetInt(kSentKey, 0)) return;
  kit::PlayerPrefs::SetInt(kSentKey, level);
  _analytics.SendEvent({"max_cube", "max_cube_" + std::to_string(level)});
}

}  // namespace zorbel
