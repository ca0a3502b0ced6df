#pragma once
// Haptics on a desktop, which has no vibration motor: every request is one
// "[haptic] ..." line on stderr.
#include "game/view/sound/haptic_feedback.h"

namespace zorbel {

class LocalHapticFeedback : public IHapticFeedback {
 public:
  bool IsSupported() const override { return true; }
  void Notification(NotificationFeedback kind) override;
  void Impact(ImpactFeedback kind) override;
  void Selection() override;
};

}  // namespace zorbel
