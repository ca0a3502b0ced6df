#pragma once
// The settings popup of the game screen, and the base of the game screen's
// other simple popups: its own close button hides it in 0.3 s; what it shows
// is up to the scene (the puzzle puts the music, effects and vibration
// switches in it).
#include "ui/base_popup_view.h"

namespace zorbel {

class ConfigPopupView : public BasePopupView {
 public:
  static constexpr float kHideSeconds = 0.3f;
  void Close() { Hide(nullptr, kHideSeconds); }
};

}  // namespace zorbel
