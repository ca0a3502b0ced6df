#pragma once
// How the slot pays a prize: through a server mission outside the sheet,
// under the prize's ticket (SlotPrizeBook), so that it is paid once however
// often it is tried. Each task ends true once the service has paid, false
// when the player gave the request up or it was cancelled first (the prize
// is then still owed); a failed request keeps it waiting meanwhile (the
// point system reports the failure).
#include <string>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"

namespace zorbel {

class ISlotMissionController {
 public:
  virtual ~ISlotMissionController() = default;
  // Starts and completes the mission: the server grants its points.
  // `triedBefore`: the prize is owed from an earlier try, which the
  // service's history may show paid already.
  virtual kit::Task<bool> GetPoint(int missionId, std::string ticket, bool triedBefore,
                                   kit::CancellationToken cancel) = 0;
  // Reports the mission's open attempt as abandoned.
  virtual kit::Task<bool> MissionFailed(int missionId, kit::CancellationToken cancel) = 0;
};

}  // namespace zorbel
