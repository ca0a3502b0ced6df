#pragma once
// The praise after a long chain: when a merge of more than two balls has
// finished, one praise picked at random from `spList` flies up from the
// middle of the box (the praise movement) and hides again 2 s later.
// The label and the presenter outlive the view.
#include <string>
#include <vector>

#include "game/model/chain/i_ball_connect_presenter.h"
#include "game/model/i_random.h"
#include "kit/render3d/world_label.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "kit/tween/tween_manager.h"

namespace zorbel {

// One praise: its words and their colour (the game's stand-in for a sprite).
struct PraiseSprite {
  std::string text;
  kit::Color color;
};

class PraiseAnimationView : public kit::Component {
 public:
  static constexpr int kLongChain = 2;  // more balls than this earn praise
  static constexpr float kShowSeconds = 2.0f;

  PraiseAnimationView(const IBallConnectPresenter& connect, IRandom& random) : _connect(connect), _random(random) {}
  void Start() override;

  std::vector<PraiseSprite> spList;
  kit::WorldLabel* spRenderer = nullptr;

  bool IsShown() const;
  const std::string& ShownText() const;
  float Spin() const { return _spin; }

 private:
  void Show();
  void Hide();

  const IBallConnectPresenter& _connect;
  IRandom& _random;
  bool _needShow = false;
  kit::Vec3 _defaultPos{};
  float _spin = 0;
  kit::TweenHandle _hideTimer;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
