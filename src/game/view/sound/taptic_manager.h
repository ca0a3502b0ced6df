#pragma once
// Haptic feedback requests, a single-instance service kept for the whole run.
// Requests reach the platform's haptic service only while vibration is on
// ("HapticIsOn" in the key-value store: 0 while on, 1 while off, absent
// means on).
#include <memory>

#include "game/view/sound/haptic_feedback.h"
#include "kit/scene/singleton.h"
#include "kit/stream/subject.h"

namespace zorbel {

class TapticManager : public kit::Singleton<TapticManager> {
 public:
  static constexpr const char* kHapticKey = "HapticIsOn";

  TapticManager();
  ~TapticManager() override;

  // Replaces the platform service (tests).
  void SetFeedback(std::unique_ptr<IHapticFeedback> feedback) { _feedback = std::move(feedback); }

  bool IsOn() const;
  // Store the opposite state, then publish the new on-state.
  void Switch();
  const kit::Observable<bool>& OnSwitched() const { return _onSwitched; }
  bool IsSupport() const { return _feedback->IsSupported(); }

  void Notification(NotificationFeedback kind);
  void Impact(ImpactFeedback kind);
  void Selection();
  // Requests passed to the platform service since the start.
  int RequestsForwarded() const { return _forwarded; }

 private:
  std::unique_ptr<IHapticFeedback> _feedback;
  kit::Subject<bool> _onSwitched;
  int _forwarded = 0;
};

}  // namespace zorbel
