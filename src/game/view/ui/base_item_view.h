#pragma once
// Shows an item's effect on the balls it was used on: for the hammer and the
// heart, the item's icon pops up just in front of the chosen ball with a light
// haptic tap. Listens to the item presenter's show-effect events of its own
// type. Every reference must outlive the view.
#include <functional>

#include "game/model/ball/ball_view_provider.h"
#include "game/model/game_config.h"
#include "game/model/item/i_item_presenter.h"
#include "game/view/board/board_container.h"
#include "game/view/sound/haptic_feedback.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

struct ItemViewDeps {
  IItemPresenter& items;
  const BallViewProvider& balls;
  const GameConfig& config;
  // Where icon effects are made (the board's root; ball positions are in its space).
  kit::GameObject& effectParent;
  // Haptic requests; may be empty.
  std::function<void(ImpactFeedback)> impact;
  // Where the camera that sees the board is (effect parent's space); may be
  // empty. Balls brought towards it keep their place on the screen.
  std::function<kit::Vec3()> cameraPosition = {};
  // The box; with it, balls moved in front of the board are kept where the
  // box is seen. May be null.
  const BoardLayout* layout = nullptr;
};

class BaseItemView : public kit::Component {
 public:
  // Effects sit this far in front of the balls (towards the camera, along -z).
  static constexpr float kFrontOffset = 0.5f;

  BaseItemView(const ItemViewDeps& deps, ItemType type_) : type(type_), _deps(deps) {}
  void Start() override;
  ItemType type;

 protected:
  virtual void ShowEffect(const ItemEffect& effect);
  // The ball's position in the effect parent's space, pulled in front of it.
  bool FrontOfBall(const std::string& uuid, kit::Vec3& out) const;
  void Impact(ImpactFeedback kind) const {
    if (_deps.impact) _deps.impact(kind);
  }
  const ItemViewDeps& Deps() const { return _deps; }

 private:
  ItemViewDeps _deps;
  kit::Subscription _subscription;
};

}  // namespace zorbel
