#pragma once
// The point system's error popup: the message of a failed request (or of a
// point-service error code). It opens as soon as its canvas is made; closing
// it ends the canvas.
#include <string>

#include "ui/base_popup_view.h"

namespace kit {
class UiText;
}

namespace zorbel {

class ErrorMessageView : public BasePopupView {
 public:
  static constexpr float kCloseSeconds = 0.3f;

  kit::UiText* titleText = nullptr;  // parts of the panel
  kit::UiText* hintText = nullptr;
  kit::UiText* messageText = nullptr;

  void Start() override;
  // Sets the small-type line and fits the panel to its texts.
  void SetMessage(const std::string& text);
  // The panel as tall as its texts: the hint's lines, the message's (when
  // there is one), then the buttons.
  void FitToText();
  const std::string& Message() const { return _message; }
  // Hides the popup, then destroys `owner` (the error canvas) when set.
  // False when it was closed already (a second tap during the hide).
  bool Close();

  kit::GameObject* owner = nullptr;

 private:
  std::string _message;
  bool _closing = false;
};

}  // namespace zorbel
