#pragma once
// The settings control that reopens the consent platform's form: shown only
// while a TC string is stored, checked again at start and on every pause or
// resume of the app.
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class Button;
class GameObject;
}  // namespace kit

namespace zorbel {

class CmpButton : public kit::Component {
 public:
  CmpButton(kit::GameObject& contentsObject, kit::Button& btn) : _contentsObject(contentsObject), _btn(btn) {}
  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void Refresh();
  void OnClick();

 private:
  kit::GameObject& _contentsObject;
  kit::Button& _btn;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
