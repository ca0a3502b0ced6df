#pragma once
// The item shop: the icon of the item asked for and a button that trades a
// rewarded video for one more of it. Driven by ItemShopPresenter.
#include <vector>

#include "game/model/item/i_item_shop_popup_view.h"
#include "ui/base_popup_view.h"

namespace kit {
class UiText;
}

namespace zorbel {

class ItemShopPopup : public BasePopupView, public IItemShopPopupView {
 public:
  // Icons indexed by the ItemType value; objects of this popup.
  std::vector<kit::GameObject*> icons;
  kit::UiText* nameText = nullptr;
  // The offer's line, and the word that no video is ready in its place.
  kit::GameObject* offerObj = nullptr;
  kit::GameObject* noAdvertObj = nullptr;

  void ShowPopup(ItemType type) override;
  void HidePopup(float seconds) override { Hide(nullptr, seconds); }
  void ShowNoAdvertNotice() override;
};

}  // namespace zorbel
