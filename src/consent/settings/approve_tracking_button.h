#pragma once
// The settings toggle of the tracking decision: shown only when no TC string
// is stored and the consent dialog was shown; "on" while tracking is
// approved. A click flips the stored decision and switches the tools.
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class Button;
class GameObject;
}  // namespace kit

namespace zorbel {

class ApproveTrackingButton : public kit::Component {
 public:
  ApproveTrackingButton(kit::GameObject& btnOnObject, kit::GameObject& btnOffObject, kit::GameObject& toggleObject,
                        kit::Button& button)
      : _btnOnObject(btnOnObject), _btnOffObject(btnOffObject), _toggleObject(toggleObject), _button(button) {}
  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void Redraw();
  void OnClick();

 private:
  kit::GameObject& _btnOnObject;
  kit::GameObject& _btnOffObject;
  kit::GameObject& _toggleObject;
  kit::Button& _button;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
