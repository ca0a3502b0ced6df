/*
 * Connects each guide button of the chooser to its guide, and the close button to Hide.
 */
#include "pointsystem/screens/giftcode/select_gift_co_popup.h"

#include "kit/ui/button.h"

namespace zorbel::screens {

void SelectGiftCoPopup::Initialize() {
  PopupBase::Initialize();
  // A missing button or guide leaves just that pair unconnected. The click handler copies the
  // guide pointer, because this lambda's parameters are gone by the time of a click.
  auto opens = [this](kit::Button* button, SlidePopup* guide) {
    if (button && guide) _subscriptions += button->OnClick().Subscribe([guide](const kit::Unit&) { guide->Show(); });
  };
  opens(_parts.amazonButton, _parts.howToAmazonPopup);
  opens(_parts.rakutenButton, _parts.howToRakutenPopup);
  opens(_parts.paypayButton, _parts.howToPaypayPopup);
  if (_parts.closeButton)
    _subscriptions += _parts.closeButton->OnClick().Subscribe([this](const kit::Unit&) { Hide(); });
}

}  // namespace zorbel::screens
