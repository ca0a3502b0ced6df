/*
 * Opens the shop popup for one item and swaps its offer for a notice when no video is ready,
 * skipping null parts.
 */
#include "game/view/popup/item_shop_popup.h"

#include "game/view/popup/item_icon.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void ItemShopPopup::ShowPopup(ItemType type) {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (icons[i]) icons[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
  }
  if (nameText) nameText->text = ItemIconOf(type).name;
  // Undoes a notice left from an earlier opening before the popup shows.
  if (offerObj) offerObj->SetActive(true);
  if (noAdvertObj) noAdvertObj->SetActive(false);
  Show();
}

void ItemShopPopup::ShowNoAdvertNotice() {
  if (offerObj) offerObj->SetActive(false);
  if (noAdvertObj) noAdvertObj->SetActive(true);
}

}  // namespace zorbel
