/*
 * Holds the controller's forward moves, which differ only in the scene name they pass; Back is in
 * the header.
 */
#include "pointsystem/screens/settingmenu/ps_setting_menu_controller.h"

#include "pointsystem/screens/common/scene_names.h"

namespace zorbel::screens {

void PsSettingMenuController::GoToPointHistory() { _u.scenes.Go(SceneNames::PointHistory, true); }
void PsSettingMenuController::GoToGiftCode() { _u.scenes.Go(SceneNames::GiftCode, true); }
void PsSettingMenuController::GoToExchange() { _u.scenes.Go(SceneNames::Exchange, true); }

}  // namespace zorbel::screens
