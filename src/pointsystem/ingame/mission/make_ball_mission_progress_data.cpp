/*
 * Names the goal of a ball mission by a level worked out when the text is made: the lowest level
 * at that moment plus the offset kept by Initialize. The other values and the timer are left to
 * the base class.
 */
#include "pointsystem/ingame/mission/make_ball_mission_progress_data.h"

#include "game/model/ball/ball_level.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {

MakeBallMissionProgressData::MakeBallMissionProgressData(IMissionProgressRepository& repository,
                                                         const ILocalClock& clock, const ConfigManager& config,
                                                         const BallDisplayNumber& displayNumber,
                                                         MinLevelSource minLevel)
    : BaseMissionProgressData(repository, clock, config),
      _displayNumber(displayNumber),
      _minLevel(std::move(minLevel)) {
  // Without a source given, the store is read at each call, so a changed lowest level shows in the
  // next text.
  if (!_minLevel) _minLevel = [] { return kit::PlayerPrefs::GetInt(BallLevel::kMinKey, 0); };
}

void MakeBallMissionProgressData::Initialize(const std::string& baseKey, int missionId, int missionNumber,
                                             int clearCondition, int optionValue, bool needTimer) {
  BaseMissionProgressData::Initialize(baseKey, missionId, missionNumber, clearCondition, optionValue, needTimer);
  _addBallLevel = optionValue;
}

std::string MakeBallMissionProgressData::CreateTaskName(const std::string& baseStr) const {
  std::string text = baseStr;
  if (_clearCondition > 0) ReplaceAll(text, "v1", std::to_string(_clearCondition));
  // With a lowest level of 3 and an option of 2, "v2" becomes the display text of level 5. An
  // option of 0 or less leaves "v2" in the text.
  if (_optionValue > 0) ReplaceAll(text, "v2", _displayNumber.GetStr(GetTargetLevel()));
  return text;
}

int MakeBallMissionProgressData::GetTargetLevel() const { return _minLevel() + _addBallLevel; }

}  // namespace zorbel
