#pragma once
// A reward button's request for a rewarded video, told apart from "no video
// can be shown": IAdManager::ShowReward closes at once, without a reward,
// when none is ready (or another full-screen advert is up). Then
// `onNotReady` runs instead of `onClosed`, and the caller's popup stays as
// it was, so the player can tell nothing happened and try again.
#include <functional>
#include <memory>

#include "shared/ads/i_ad_manager.h"

namespace zorbel {

// "動画の準備ができていません。しばらくしてからお試しください。"
inline constexpr const char* kNoRewardedVideoText =
    "動画の準備ができていません。しばらくしてからお試しください。";

inline void OfferRewardedVideo(IAdManager& ads, std::function<void()> onReward, std::function<void()> onClosed,
                               std::function<void()> onNotReady) {
  struct State {
    bool asking = true;
    bool rewarded = false;
    bool closedAtOnce = false;
  };
  auto state = std::make_shared<State>();
  ads.ShowReward(
      [state, onReward = std::move(onReward)] {
        state->rewarded = true;
        if (onReward) onReward();
      },
      [state, onClosed] {
        if (state->asking) {
          state->closedAtOnce = true;
          return;
        }
        if (onClosed) onClosed();
      });
  state->asking = false;
  if (!state->closedAtOnce) return;
  // A video that played and closed within the call still counts as shown.
  if (state->rewarded) {
    if (onClosed) onClosed();
  } else if (onNotReady) {
    onNotReady();
  }
}

}  // namespace zorbel
