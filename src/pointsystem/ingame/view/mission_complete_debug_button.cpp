/*
 * Each click starts one claim routine with the id and number the fields hold then.
 */
#include "pointsystem/ingame/view/mission_complete_debug_button.h"

#include "kit/routine/scheduler.h"
#include "pointsystem/ingame/core/i_point_system_controller.h"

namespace zorbel {

void MissionCompleteDebugButton::OnClick() { _routines.Start(_pointSystem.MissionComplete(missionId, missionNumber)); }

}  // namespace zorbel
