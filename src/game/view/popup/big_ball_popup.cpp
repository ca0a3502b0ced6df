#include "game/view/popup/big_ball_popup.h"

#include "game/view/board/ball_view.h"
#include "game/view/ui/item_icon.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void BigBallPopup::SetBall(kit::Color color, const std::string& levelText) {
  if (ballImage) ballImage->color = color;
  if (!balLLevelText) return;
  balLLevelText->text = levelText;
  // Light colours (yellow, near white) take the dark ink, as on the board.
  balLLevelText->style.color = BallView::TextColorFor(color);
}

void BigBallPopup::ShowRewardIcon(ItemType reward) {
  for (std::size_t i = 0; i < itemIcons.size(); ++i) {
    if (itemIcons[i]) itemIcons[i]->SetActive(static_cast<int>(i) == static_cast<int>(reward));
  }
  if (rewardNameText) rewardNameText->text = ItemIconOf(reward).name + "を1つもらう";
}

}  // namespace zorbel
