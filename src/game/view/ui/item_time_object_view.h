#pragma once
// Shows a picture for the length of one item's use: at the item's start it
// makes the object afresh with `make` (so whatever plays when an object
// starts plays again), at the item's finish it destroys it. The presenter
// outlives the view.
#include <functional>

#include "game/model/item/i_item_presenter.h"
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class ItemTimeObjectView : public kit::Component {
 public:
  ItemTimeObjectView(IItemPresenter& items, ItemType type, std::function<kit::GameObject*()> make)
      : _items(items), _type(type), _make(std::move(make)) {}
  void Start() override {
    _subscriptions += _items.ObservableStartItemTime().Subscribe([this](const ItemType& t) {
      if (t != _type) return;
      Drop();
      if (_make) _shown = _make();
    });
    _subscriptions += _items.ObservableFinishedItemTime().Subscribe([this](const ItemType& t) {
      if (t == _type) Drop();
    });
  }
  void OnDestroy() override { _shown = nullptr; }
  kit::GameObject* Shown() const { return _shown; }

 private:
  void Drop() {
    if (_shown) kit::SceneManager::Main().Destroy(_shown);
    _shown = nullptr;
  }
  IItemPresenter& _items;
  ItemType _type;
  std::function<kit::GameObject*()> _make;
  kit::GameObject* _shown = nullptr;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
