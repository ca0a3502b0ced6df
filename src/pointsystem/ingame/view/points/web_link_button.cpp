/*
 * Hands the button's current address to the platform on each click.
 */
#include "pointsystem/ingame/view/points/web_link_button.h"

#include "kit/platform/platform.h"

namespace zorbel {

void WebLinkButton::OnClick() { _platform.OpenUrl(url); }

}  // namespace zorbel
