#pragma once
// Shows how many of one item are left, from when it starts and on every
// change of that item's count. The presenter must outlive the view.
#include "game/model/i_item_presenter.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class ItemCountView : public kit::Component {
 public:
  ItemCountView(IItemPresenter& presenter, ItemType type_, kit::UiText& text)
      : type(type_), _presenter(presenter), _text(text) {}
  void Start() override;
  ItemType type;

 private:
  void Show(int count);
  IItemPresenter& _presenter;
  kit::UiText& _text;
  kit::Subscription _subscription;
};

}  // namespace zorbel
