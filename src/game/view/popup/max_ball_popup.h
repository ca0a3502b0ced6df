#pragma once
// Shown when a merge reaches the level limit (the ball is taken off the
// board); its button closes it. The same merge raises the spawn range, whose
// popup comes first: this one waits until no other popup is shown, so the
// two never stand one over the other.
#include "game/model/chain/i_ball_connect_presenter.h"
#include "kit/stream/subscription.h"
#include "ui/base_popup_view.h"

namespace zorbel {

class MaxBallPopup : public BasePopupView {
 public:
  static constexpr float kHideSeconds = 0.3f;

  // `connect` must outlive the popup.
  explicit MaxBallPopup(IBallConnectPresenter& connect) : _connect(connect) {}
  void Init() override;
  void Update(float delta_seconds) override;
  void Close() { Hide(nullptr, kHideSeconds); }

 private:
  bool _waiting = false;
  IBallConnectPresenter& _connect;
  kit::Subscription _subscription;
};

}  // namespace zorbel
