#pragma once
// The mission popup: the list of missions on a card over the board. Shown
// like every popup; 0.7 s after it opens the list is scrolled back to the
// top with no sideways offset.
#include "ui/config_popup_view.h"

namespace zorbel {

class ScrollView;

class MissionPopupView : public ConfigPopupView {
 public:
  static constexpr float kScrollResetDelay = 0.7f;

  // `scroll` is the list's scroll area, in this popup's tree (may be null).
  explicit MissionPopupView(ScrollView* scroll) : _scroll(scroll) {}

  void Show() override;

 private:
  ScrollView* _scroll;
};

}  // namespace zorbel
