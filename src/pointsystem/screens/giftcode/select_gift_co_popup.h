#pragma once
// The chooser of the three how-to guides; a guide opens over it.
#include "kit/stream/subscription.h"
#include "pointsystem/screens/giftcode/slide_popup.h"

namespace zorbel::screens {

class SelectGiftCoPopup : public PopupBase {
 public:
  struct Parts {
    kit::Button* amazonButton = nullptr;
    kit::Button* rakutenButton = nullptr;
    kit::Button* paypayButton = nullptr;
    kit::Button* closeButton = nullptr;
    SlidePopup* howToAmazonPopup = nullptr;
    SlidePopup* howToRakutenPopup = nullptr;
    SlidePopup* howToPaypayPopup = nullptr;
  };
  explicit SelectGiftCoPopup(Parts parts) : _parts(parts) {}
  void Initialize() override;

 private:
  Parts _parts;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
