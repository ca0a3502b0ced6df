#pragma once
// How the slot pays a prize: through a server mission outside the sheet.
// Each task ends true once the server has answered, false when cancelled
// first; a failed request keeps it waiting (the point system reports the
// failure).
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"

namespace zorbel {

class ISlotMissionController {
 public:
  virtual ~ISlotMissionController() = default;
  // Starts and completes the mission: the server grants its points.
  virtual kit::Task<bool> GetPoint(int missionId, kit::CancellationToken cancel) = 0;
  // Reports the mission's open attempt as abandoned.
  virtual kit::Task<bool> MissionFailed(int missionId, kit::CancellationToken cancel) = 0;
};

}  // namespace zorbel
