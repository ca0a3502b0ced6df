#pragma once
// The fan: when a fan time starts, `fanObject` shows again from the start
// and every ball on the board gets an impulse within 45 degrees of straight
// up, of a strength drawn per ball from [FanPowerMin, FanPowerMax]; when it
// finishes, `fanObject` hides. Every reference must outlive the view.
#include "game/model/ball/ball_view_provider.h"
#include "game/model/game_config.h"
#include "game/model/item/i_item_presenter.h"
#include "game/model/i_random.h"
#include "kit/math/vec.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class FanView : public kit::Component {
 public:
  static constexpr float kZeroLength = 0.00001f;

  FanView(IItemPresenter& items, const BallViewProvider& balls, const GameConfig& config, IRandom& random,
          kit::GameObject* fanObject_)
      : fanObject(fanObject_), _items(items), _balls(balls), _config(config), _random(random) {}

  void Start() override;

  // A random direction within 45 degrees of +y: theta in [0, 2pi] around the
  // axis, phi in [0, pi/4] from it; normalised, or zero if degenerate.
  static kit::Vec3 Direction(float theta, float phi);

  kit::GameObject* fanObject;

 private:
  void Blow();

  IItemPresenter& _items;
  const BallViewProvider& _balls;
  const GameConfig& _config;
  IRandom& _random;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
