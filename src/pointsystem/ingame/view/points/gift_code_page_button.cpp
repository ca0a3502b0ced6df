/*
 * Reads the help page's address from the settings at each tap.
 */
#include "pointsystem/ingame/view/points/gift_code_page_button.h"

#include "kit/platform/platform.h"
#include "shared/config/config_manager.h"

namespace zorbel {

void GiftCodePageButton::OnClick() { _platform.OpenUrl(_config.GetGiftCodeHelp()); }

}  // namespace zorbel
