#pragma once
// The prize popup: on every prize its text becomes the prize's points and
// "pt獲得"; it shows in ShowResultPopup. Its close button calls
// SlotManager::ClosedPopup once the popup has gone.
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class BasePopupView;
class SlotManager;

class SlotResultPopup : public kit::Component {
 public:
  static constexpr float kHideSeconds = 0.25f;

  SlotResultPopup(SlotManager& manager, BasePopupView& view, kit::UiText* text)
      : popup(view), resultText(text), slotManager(manager) {}

  BasePopupView& popup;
  kit::UiText* resultText;
  SlotManager& slotManager;

  void Awake() override;
  void OnDestroy() override { _subscriptions.Clear(); }
  // The close button.
  void Close();

 private:
  kit::SubscriptionBag _subscriptions;
  bool _closing = false;
};

}  // namespace zorbel
