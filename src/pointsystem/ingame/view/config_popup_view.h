#pragma once
// A popup of the game screen that its own close button hides in 0.3 s; what
// it shows is up to the scene.
#include "game/view/popup/base_popup_view.h"

namespace zorbel {

class ConfigPopupView : public BasePopupView {
 public:
  static constexpr float kHideSeconds = 0.3f;
  void Close() { Hide(nullptr, kHideSeconds); }
};

}  // namespace zorbel
