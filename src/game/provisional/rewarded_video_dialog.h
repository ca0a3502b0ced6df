#pragma once
// [provisional] Stands in for a rewarded video until the ad mediation is
// built: a dialog where the player either watches (the reward is granted,
// then the video counts as closed) or closes it without a reward. While it
// is up, game time stands still as it would during a video; real-time waits
// and the dialog's own animations go on.
#include <functional>

#include "ui/base_popup_view.h"

namespace kit {
class Clock;
}

namespace zorbel {

class RewardedVideoDialog : public BasePopupView {
 public:
  static constexpr float kHideSeconds = 0.3f;
  static constexpr const char* kTitle = "動画広告（仮）";
  static constexpr const char* kMessage = "動画を最後まで見るとごほうびがもらえます";

  // `clock` is the one whose time scale a video stops; it must outlive the dialog.
  explicit RewardedVideoDialog(kit::Clock& clock) : _clock(clock) {}

  // Shows the dialog for one video. A video still open is closed first, without its reward.
  void Open(std::function<void()> reward, std::function<void()> close);
  // The watch button.
  void Watch();
  // The close button.
  void Close();
  bool IsOpen() const { return _open; }

  void OnDestroy() override;

 private:
  void Finish(bool rewarded);

  kit::Clock& _clock;
  std::function<void()> _reward;
  std::function<void()> _close;
  float _savedTimeScale = 1.0f;
  bool _open = false;
};

}  // namespace zorbel
