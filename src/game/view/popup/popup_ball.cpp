/*
 * Colours whichever parts of a ball picture are present.
 */
#include "game/view/popup/popup_ball.h"

#include "game/view/board/ball_view.h"
#include "game/view/popup/ball_mark_image.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void ShowPopupBall(kit::UiImage* image, kit::UiText* number, BallMarkImage* markImage, kit::Color color,
                   BallMark mark) {
  // The ink is derived once from the ball's colour, so the number and the mark always match.
  const kit::Color ink = BallView::TextColorFor(color);
  if (image) image->color = color;
  if (number) number->style.color = ink;
  if (markImage) markImage->Show(mark, ink);
}

}  // namespace zorbel
