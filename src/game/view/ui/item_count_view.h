#pragma once
// Shows how many of one item are left, from when it starts and on every
// change of that item's count, and with none left puts the item's button in
// the disabled look (it still opens the shop when tapped). A count that
// grows (a rewarded item arrives) is felt once the popup it came from has
// gone: the button pops and a "+N" rises from it and fades ("ItemGainText"). The presenter and the button must
// outlive the view.
#include "game/model/item/i_item_presenter.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class GameObject;
class UiText;
}  // namespace kit

namespace zorbel {

class ItemCountView : public kit::Component {
 public:
  ItemCountView(IItemPresenter& presenter, ItemType type_, kit::UiText& text, kit::GameObject* itemButton = nullptr)
      : type(type_), _presenter(presenter), _text(text), _itemButton(itemButton) {}
  void Start() override;
  void Update(float delta_seconds) override;
  ItemType type;

 private:
  void Show(int count);
  void Celebrate(int added);
  IItemPresenter& _presenter;
  int _shown = -1;
  int _pendingGain = 0;
  kit::UiText& _text;
  kit::GameObject* _itemButton;
  kit::Subscription _subscription;
};

}  // namespace zorbel
