#pragma once
// Base of the game's clickable views. Sits on an object carrying a
// kit::Button; when it starts it listens to the button's clicks (until the
// object ends) and calls Init().
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class ButtonOrigin : public kit::Component {
 public:
  void Start() override;

  virtual void Init() {}
  virtual void OnClick() {}

 private:
  kit::Subscription _clickSubscription;
};

}  // namespace zorbel
