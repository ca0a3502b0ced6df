#include "game/provisional/rewarded_video_dialog.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/time/clock.h"

namespace zorbel {

void RewardedVideoDialog::Open(std::function<void()> reward, std::function<void()> close) {
  if (_open) Finish(false);
  kit::log::Info("[provisional] rewarded video dialog opens");
  _reward = std::move(reward);
  _close = std::move(close);
  _open = true;
  _savedTimeScale = _clock.TimeScale();
  _clock.SetTimeScale(0);
  Show();
}

void RewardedVideoDialog::Watch() {
  if (!_open) return;
  kit::log::Info("[provisional] rewarded video watched");
  Finish(true);
  Hide(nullptr, kHideSeconds);
}

void RewardedVideoDialog::Close() {
  if (!_open) return;
  kit::log::Info("[provisional] rewarded video closed without reward");
  Finish(false);
  Hide(nullptr, kHideSeconds);
}

void RewardedVideoDialog::Finish(bool rewarded) {
  // Taken out first: a callback may open the next video.
  auto reward = std::move(_reward);
  auto close = std::move(_close);
  _reward = nullptr;
  _close = nullptr;
  _open = false;
  _clock.SetTimeScale(_savedTimeScale);
  if (rewarded && reward) reward();
  if (close) close();
}

void RewardedVideoDialog::OnDestroy() {
  // The scene is going away: give game time back, drop the callbacks (their owners go too).
  if (_open) _clock.SetTimeScale(_savedTimeScale);
  _open = false;
  _reward = nullptr;
  _close = nullptr;
}

}  // namespace zorbel
