/*
 * Links the about popup's buttons to their actions: two open stored addresses, one raises the
 * guideline event, one hides the popup.
 */
#include "pointsystem/screens/settingmenu/about_us_popup.h"

#include "kit/log/log.h"
#include "kit/ui/button.h"

namespace zorbel::screens {

// The handlers read the link fields at click time, so addresses set after this call still take
// effect.
void AboutUsPopup::Initialize() {
  PopupBase::Initialize();
  auto on = [this](kit::Button* button, std::function<void()> action) {
    if (button) _subscriptions += button->OnClick().Subscribe([action](const kit::Unit&) { action(); });
  };
  on(_parts.privacyPolicyButton, [this] { Open(_privacyPolicyLink); });
  on(_parts.termsOfServiceButton, [this] { Open(_termsOfServiceLink); });
  on(_parts.guideLineButton, [this] { _onGuideline.OnNext(kit::Unit{}); });
  on(_parts.closeButton, [this] { Hide(); });
}

void AboutUsPopup::Show(bool) { PopupBase::Show(); }

void AboutUsPopup::Open(const std::string& link) const {
  // An empty address is logged and never reaches the callback.
  if (link.empty()) {
    kit::log::Info("point screens: no address for this link yet");
    return;
  }
  if (_openUrl) _openUrl(link);
}

}  // namespace zorbel::screens
