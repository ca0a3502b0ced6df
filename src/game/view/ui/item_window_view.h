#pragma once
// The window that tells which item is in use (its icon, name and how to use
// it) and carries the cancel button. It waits out of sight, `_hideAdditionalY`
// canvas units above its shown place, slides in over 0.3 s when an item time
// starts and back out when it finishes. The lists are indexed by the
// ItemType value; their objects belong to the window.
#include <vector>

#include "game/model/item/i_item_presenter.h"
#include "kit/math/vec.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class ItemWindowView : public kit::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  explicit ItemWindowView(IItemPresenter& presenter) : _presenter(presenter) {}

  std::vector<kit::GameObject*> icons;
  std::vector<kit::GameObject*> names;
  std::vector<kit::GameObject*> descriptions;
  float _hideAdditionalY = 1000.0f;

  // Remembers the shown place and moves out of sight (needs the object's rectangle).
  void Awake() override;
  void Start() override;
  kit::Vec2 ShownPosition() const { return _shownPosition; }

 private:
  void OnStart(ItemType type);
  void OnFinish();
  kit::Vec2 HiddenPosition() const { return {_shownPosition.x, _shownPosition.y - _hideAdditionalY}; }

  IItemPresenter& _presenter;
  kit::Vec2 _shownPosition{};
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
