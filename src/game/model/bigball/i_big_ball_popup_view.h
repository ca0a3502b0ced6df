#pragma once
// The big-ball popup as its presenter drives it.
#include <string>

#include "game/model/palette/ball_mark.h"
#include "game/model/item/item_type.h"
#include "kit/math/vec.h"

namespace zorbel {

class IBigBallPopupView {
 public:
  virtual ~IBigBallPopupView() = default;
  // The ball image's colour and mark (as the board's material gives them
  // for the level) and the number text.
  virtual void SetBall(kit::Color color, BallMark mark, const std::string& levelText) = 0;
  // Activates only the icon of `reward` (icons indexed by the ItemType value).
  virtual void ShowRewardIcon(ItemType reward) = 0;
  // The no-thanks (close) button.
  virtual void SetCloseButtonActive(bool active) = 0;
  virtual void ShowPopup() = 0;
  virtual void HidePopup(float seconds) = 0;
  // The word that no rewarded video is ready; until the popup shows again.
  virtual void ShowNoAdvertNotice() = 0;
};

}  // namespace zorbel
