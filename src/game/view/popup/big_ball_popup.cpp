/*
 * Fills in the big ball popup and switches its reward line between the item's name and the
 * no-video notice, skipping parts that are null.
 */
#include "game/view/popup/big_ball_popup.h"

#include "game/view/popup/popup_ball.h"
#include "game/view/popup/item_icon.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void BigBallPopup::SetBall(kit::Color color, BallMark mark, const std::string& levelText) {
  if (balLLevelText) balLLevelText->text = levelText;
  ShowPopupBall(ballImage, balLLevelText, ballMark, color, mark);
}

void BigBallPopup::ShowRewardIcon(ItemType reward) {
  // Leaves just the icon at the reward's index active; a reward past the end of the list hides
  // them all.
  for (std::size_t i = 0; i < itemIcons.size(); ++i) {
    if (itemIcons[i]) itemIcons[i]->SetActive(static_cast<int>(i) == static_cast<int>(reward));
  }
  if (rewardNameText) rewardNameText->text = ItemIconOf(reward).name + "を1つもらう";
}

void BigBallPopup::ShowPopup() {
  // A notice from an earlier opening may still be in place, so both parts are reset.
  if (rewardNameText) rewardNameText->gameObject().SetActive(true);
  if (noAdvertObj) noAdvertObj->SetActive(false);
  Show();
  if (onShown) onShown();
}

void BigBallPopup::ShowNoAdvertNotice() {
  if (rewardNameText) rewardNameText->gameObject().SetActive(false);
  if (noAdvertObj) noAdvertObj->SetActive(true);
}

}  // namespace zorbel
