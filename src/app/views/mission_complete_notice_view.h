#pragma once
// The banner that slides in from the top when a mission row is cleared:
// "<description>" and "<condition>/<condition>". Each mission number is
// announced once per run of the view; a tap sends the banner back up.
// A notice that comes while a popup is shown waits until none is, so the
// banner never slides in over a popup (its layer lies under them). Hidden
// for good in review mode.
#include <functional>
#include <string>
#include <vector>

#include "kit/stream/subscription.h"
#include "pointsystem/ingame/mission/complete_mission_notice_presenter.h"
#include "ui/button_origin.h"

namespace kit {
class UiText;
}

namespace zorbel {

class MissionCompleteNoticeView : public ButtonOrigin {
 public:
  static constexpr float anchoredShowY = -66.0f;  // the engine's y grows down: shown is 66 below the top edge
  static constexpr float anchoredHideY = 200.0f;  // above the top edge
  static constexpr float moveTime = 0.3f;
  static constexpr float showingTime = 4.0f;

  // The presenter must outlive the view; the texts are its children.
  MissionCompleteNoticeView(const CompleteMissionNoticePresenter& presenter, kit::UiText* description,
                            kit::UiText* ratio, bool reviewMode)
      : _presenter(presenter), descriptionText(description), ratioText(ratio), _reviewMode(reviewMode) {}

  // Canvas units the banner's parent lies below the screen's top edge (a
  // parent fitted to the safe area under a notch): added to the hidden
  // position, so that the hidden banner is out of sight. None when unset.
  std::function<float()> parentTopInset;

  void Init() override;
  void OnClick() override;
  void Update(float delta_seconds) override;

  // Anchored y in the engine's y-down units for a y of the up-pointing convention.
  static float ScreenY(float upY) { return -upY; }

 private:
  void SlideIn();
  bool _waiting = false;
  void OnNotice(const CompleteMissionNotice& notice);
  void MoveTo(float upY, float delay);
  float HiddenUpY() const { return anchoredHideY + (parentTopInset ? parentTopInset() : 0.0f); }

  const CompleteMissionNoticePresenter& _presenter;
  kit::UiText* descriptionText;
  kit::UiText* ratioText;
  bool _reviewMode;
  std::vector<std::string> _showerDescriptions;
  kit::Subscription _subscription;
};

}  // namespace zorbel
