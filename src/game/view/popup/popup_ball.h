#pragma once
// A ball picture in a popup as the board would draw that level: the panel in
// the level's colour, the number in the board's ink for it (dark on light
// colours) and, in the colour-blind-safe look, the level's mark in that ink.
#include "game/model/palette/ball_mark.h"
#include "kit/math/vec.h"

namespace kit {
class UiImage;
class UiText;
}  // namespace kit

namespace zorbel {

class BallMarkImage;

// Any of the parts may be null.
void ShowPopupBall(kit::UiImage* image, kit::UiText* number, BallMarkImage* markImage, kit::Color color, BallMark mark);

}  // namespace zorbel
