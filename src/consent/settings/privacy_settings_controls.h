#pragma once
// Builds the two privacy controls of the settings popup under `panel`, at
// `y` (canvas units from the panel's top): CmpButton and
// ApproveTrackingButton, side by side in one row.
namespace kit {
class GameObject;
}

namespace zorbel {

void AddPrivacySettingsControls(kit::GameObject& panel, float y);

}  // namespace zorbel
