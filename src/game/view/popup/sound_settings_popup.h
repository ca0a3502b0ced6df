#pragma once
// The settings popup of the puzzle: the music, effects and vibration
// switches; opened by the settings button, closed by its own button.
#include "game/view/popup/base_popup_view.h"

namespace zorbel {

class SoundSettingsPopup : public BasePopupView {
 public:
  static constexpr float kHideSeconds = 0.3f;
  void Close() { Hide(nullptr, kHideSeconds); }
};

}  // namespace zorbel
