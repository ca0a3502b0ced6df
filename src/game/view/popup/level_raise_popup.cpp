/*
 * Copies one content record into the popup's three balls and its description. Each ball gets its
 * text here, while ShowPopupBall sets its colours and mark.
 */
#include "game/view/popup/level_raise_popup.h"

#include "game/view/popup/popup_ball.h"
#include "kit/ui/ui_text.h"

namespace zorbel {
namespace {

// Lets SetLevels pass labels that the popup may not have.
void SetText(kit::UiText* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void LevelRaisePopup::SetLevels(const LevelRaisePopupContent& content) {
  SetText(newBallLevelText, content.newBallLevelText);
  SetText(oldMinLevelText, content.oldMinLevelText);
  SetText(newMinLevelText, content.newMinLevelText);
  SetText(description, content.description);
  // The level label is passed again because its ink depends on the ball's colour.
  ShowPopupBall(newBallImage, newBallLevelText, newBallMark, content.newBallColor, content.newBallMark);
  ShowPopupBall(oldMinImage, oldMinLevelText, oldMinMark, content.oldMinColor, content.oldMinMark);
  ShowPopupBall(newMinImage, newMinLevelText, newMinMark, content.newMinColor, content.newMinMark);
}

}  // namespace zorbel
