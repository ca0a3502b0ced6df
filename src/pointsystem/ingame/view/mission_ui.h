#pragma once
// BuildMissionUi with the slot mini-game given explicitly. BuildMissionUi(context)
// passes none: the list then shows no slot entry and the badges count no
// slot chances.
#include "pointsystem/ingame/view/point_system_ui_context.h"

namespace zorbel {

class ISlotEntry;

// `slot` (may be null) must live as long as the "Main" scene.
void BuildMissionUi(PointSystemUiContext& context, ISlotEntry* slot);

}  // namespace zorbel
