#pragma once
// The result image over the machine: in ShowResult the success image (a
// prize) or the failed image (no prize) grows from nothing in 0.3 s
// (out-back); in every other phase both are at scale 0.
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class SlotManager;

class ResultContents : public kit::Component {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  // How long "はずれ…" stays after a lost play has ended (game seconds).
  static constexpr float kLostWordLingerSeconds = 1.6f;

  ResultContents(SlotManager& manager, kit::GameObject* success, kit::GameObject* failed)
      : successImageRect(success), failedImageRect(failed), slotManager(manager) {}

  kit::GameObject* successImageRect;
  kit::GameObject* failedImageRect;
  SlotManager& slotManager;

  void Awake() override;
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  bool _getPrize = false;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
