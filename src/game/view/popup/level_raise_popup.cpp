#include "game/view/popup/level_raise_popup.h"

#include "game/view/board/ball_view.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"

namespace zorbel {
namespace {

void SetText(kit::UiText* text, const std::string& value) {
  if (text) text->text = value;
}

// A ball's colour, and its number's ink as on the board (dark on light colours).
void SetColor(kit::UiImage* image, kit::UiText* number, kit::Color color) {
  if (image) image->color = color;
  if (number) number->style.color = BallView::TextColorFor(color);
}

}  // namespace

void LevelRaisePopup::SetLevels(const LevelRaisePopupContent& content) {
  SetText(newBallLevelText, content.newBallLevelText);
  SetText(oldMinLevelText, content.oldMinLevelText);
  SetText(newMinLevelText, content.newMinLevelText);
  SetText(description, content.description);
  SetColor(newBallImage, newBallLevelText, content.newBallColor);
  SetColor(oldMinImage, oldMinLevelText, content.oldMinColor);
  SetColor(newMinImage, newMinLevelText, content.newMinColor);
}

}  // namespace zorbel
