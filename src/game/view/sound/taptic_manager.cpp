/*
 * Keeps the vibration switch in the key-value store and gates each kind of haptic request on it.
 * The store is read afresh at every request, so a flip counts from the next one on, and requests
 * dropped while off are not counted.
 */
#include "game/view/sound/taptic_manager.h"

#include "game/view/sound/local_haptic_feedback.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {

TapticManager::TapticManager() : _feedback(std::make_unique<LocalHapticFeedback>()) {}

TapticManager::~TapticManager() = default;

bool TapticManager::IsOn() const { return kit::PlayerPrefs::GetInt(kHapticKey, 0) == 0; }

void TapticManager::Switch() {
  bool on = !IsOn();
  kit::PlayerPrefs::SetInt(kHapticKey, on ? 0 : 1);
  kit::PlayerPrefs::Save();
  // Published after the write, so a subscriber that calls IsOn() sees the value it was given.
  _onSwitched.OnNext(on);
}

void TapticManager::Notification(NotificationFeedback kind) {
  if (!IsOn()) return;
  ++_forwarded;
  _feedback->Notification(kind);
}

void TapticManager::Impact(ImpactFeedback kind) {
  if (!IsOn()) return;
  ++_forwarded;
  _feedback->Impact(kind);
}

void TapticManager::Selection() {
  if (!IsOn()) return;
  ++_forwarded;
  _feedback->Selection();
}

}  // namespace zorbel
