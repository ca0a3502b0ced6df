#pragma once
// The progress record of a "make_ball" mission: its goal names a ball a fixed
// number of levels (the option value) above the lowest level that drops now.
#include <functional>

#include "game/model/ball/ball_display_number.h"
#include "pointsystem/ingame/mission/base_mission_progress_data.h"

namespace zorbel {

class MakeBallMissionProgressData : public BaseMissionProgressData {
 public:
  // The lowest spawn level; by default the store value "BallLevel" (0 when absent).
  using MinLevelSource = std::function<int()>;

  // `displayNumber` must outlive the record.
  MakeBallMissionProgressData(IMissionProgressRepository& repository, const ILocalClock& clock,
                              const ConfigManager& config, const BallDisplayNumber& displayNumber,
                              MinLevelSource minLevel = {});

  void Initialize(const std::string& baseKey, int missionId, int missionNumber, int clearCondition, int optionValue,
                  bool needTimer) override;
  // "v2" becomes the display text of the target level.
  std::string CreateTaskName(const std::string& baseStr) const override;

  int GetTargetLevel() const;

 private:
  const BallDisplayNumber& _displayNumber;
  MinLevelSource _minLevel;
  int _addBallLevel = 0;
};

}  // namespace zorbel
