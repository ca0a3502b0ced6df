#pragma once
// The spinner shown while the house advert loads: a background and a ring
// of dots turned by 3 degrees clockwise per frame, from the start of a load
// until the advert shows or closes.
#include <vector>

#include "ads/house/qz_ad_code.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class GameObject;
}

namespace zorbel {

class HouseAdLoadingTrigger : public kit::Component {
 public:
  static constexpr float kDegreesPerFrame = 3.0f;
  static constexpr int kDots = 8;
  static constexpr float kRadius = 70;

  HouseAdLoadingTrigger(QzAdCode& code, kit::GameObject& background, kit::GameObject& spinner)
      : qzAdCode(code), bgObj(background), rotateImageRect(spinner) {}

  void Awake() override;
  void Start() override;
  void Update(float delta_seconds) override;
  void OnDestroy() override { _subscriptions.Clear(); }

  bool IsShowing() const { return _turning; }
  float Angle() const { return _angle; }

 private:
  void Show();
  void Hide();
  void PlaceDots();

  QzAdCode& qzAdCode;
  kit::GameObject& bgObj;
  kit::GameObject& rotateImageRect;
  std::vector<kit::GameObject*> _dots;
  bool _turning = false;
  float _angle = 0;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
