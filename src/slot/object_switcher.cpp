/*
 * Shows and hides scene objects as the slot manager's phase or playable state changes, and runs a
 * button's endless pulse. The switchers subscribe in Awake and keep the subscription until
 * OnDestroy, because the callbacks hold this.
 */
#include "slot/object_switcher.h"

#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"
#include "slot/slot_manager.h"

namespace zorbel {

void ObjectSwitcher::Awake() {
  _subscription = slotManager.OnChangedPhase().Subscribe([this](const SlotPhase& phase) {
    for (const PhaseObject& entry : slotPhaseVcams)
      if (entry.Object) entry.Object->SetActive(entry.Phase == phase);
  });
}

void SlotStartButtonSwitcher::Awake() {
  _subscription = slotManager.OnPlayableChecked().Subscribe([this](const bool& playable) {
    if (startBtn) startBtn->SetActive(playable);
    if (videoBtn) videoBtn->SetActive(!playable);
  });
}

void HiddenInPhase::Awake() {
  _subscription = slotManager.OnChangedPhase().Subscribe([this](const SlotPhase& phase) {
    if (target_) target_->SetActive(phase != phase_);
  });
}

void ButtonScaleAnimation::Start() {
  // Unscaled, so the pulse keeps its pace whatever the game-time scale.
  kit::DoScale(gameObject(), endScale, duration)
      .SetEase(kit::Ease::Linear)
      .SetLoops(-1, kit::LoopType::Yoyo)
      .SetUnscaled();
}

}  // namespace zorbel
