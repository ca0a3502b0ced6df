#pragma once
#include "game/model/item/item_type.h"

namespace zorbel {

// The item shop popup as its presenter drives it.
class IItemShopPopupView {
 public:
  virtual ~IItemShopPopupView() = default;
  // Opens with only the icon of `type` active (icons indexed by the ItemType value).
  virtual void ShowPopup(ItemType type) = 0;
  virtual void HidePopup(float seconds) = 0;
  // The word that no rewarded video is ready; until the popup opens again.
  virtual void ShowNoAdvertNotice() = 0;
};

}  // namespace zorbel
