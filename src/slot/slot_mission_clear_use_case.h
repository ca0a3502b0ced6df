#pragma once
// Pays one prize through the point system's prize door: the loading popup
// shows, the prize's mission is actioned under the prize's ticket (the
// server opens the attempt; a repeat answers the same one), that attempt is
// completed (the server credits its points once), and the loading ends. A
// lost answer and a prize tried before are settled from the service's point
// history by the point system.
#include <string>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"

namespace zorbel {

class IMissionPrizeController;

class SlotMissionClearUseCase {
 public:
  explicit SlotMissionClearUseCase(IMissionPrizeController& prizes) : _prizes(prizes) {}

  kit::Task<bool> Execute(int missionId, std::string ticket, bool triedBefore, kit::CancellationToken cancel);

 private:
  IMissionPrizeController& _prizes;
};

}  // namespace zorbel
