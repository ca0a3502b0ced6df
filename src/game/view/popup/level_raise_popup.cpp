#include "game/view/popup/level_raise_popup.h"

#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"

namespace zorbel {
namespace {

void SetText(kit::UiText* text, const std::string& value) {
  if (text) text->text = value;
}

void SetColor(kit::UiImage* image, kit::Color color) {
  if (image) image->color = color;
}

}  // namespace

void LevelRaisePopup::SetLevels(const LevelRaisePopupContent& content) {
  SetText(newBallLevelText, content.newBallLevelText);
  SetText(oldMinLevelText, content.oldMinLevelText);
  SetText(newMinLevelText, content.newMinLevelText);
  SetText(description, content.description);
  SetColor(newBallImage, content.newBallColor);
  SetColor(oldMinImage, content.oldMinColor);
  SetColor(newMinImage, content.newMinColor);
}

}  // namespace zorbel
