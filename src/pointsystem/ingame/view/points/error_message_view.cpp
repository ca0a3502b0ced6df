/*
 * Opens the popup as soon as it starts and lets it close once, taking its owner along.
 */
#include "pointsystem/ingame/view/points/error_message_view.h"

#include "kit/scene/scene_manager.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void ErrorMessageView::Start() {
  BasePopupView::Start();
  Show();
}

void ErrorMessageView::SetMessage(const std::string& text) {
  _message = text;
  if (messageText) messageText->text = text;
}

bool ErrorMessageView::Close() {
  if (_closing) return false;
  _closing = true;
  // Copied to a local so the callback captures the canvas rather than the view.
  kit::GameObject* canvas = owner;
  Hide(
      [canvas] {
        if (canvas) kit::SceneManager::Main().Destroy(canvas);
      },
      kCloseSeconds);
  return true;
}

}  // namespace zorbel
