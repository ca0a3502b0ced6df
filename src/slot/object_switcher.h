#pragma once
// Objects that belong to one phase (guides, buttons, camera shots): on every
// phase each is active exactly when its phase is the current one.
#include <vector>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "slot/slot_phase.h"

namespace zorbel {

class SlotManager;

class ObjectSwitcher : public kit::Component {
 public:
  struct PhaseObject {
    kit::GameObject* Object;
    SlotPhase Phase;
  };
  ObjectSwitcher(SlotManager& manager, std::vector<PhaseObject> objects)
      : slotManager(manager), slotPhaseVcams(std::move(objects)) {}

  SlotManager& slotManager;
  std::vector<PhaseObject> slotPhaseVcams;

  void Awake() override;
  void OnDestroy() override { _subscription.Dispose(); }

 private:
  kit::Subscription _subscription;
};

// The start button while a play is available, the video button otherwise.
class SlotStartButtonSwitcher : public kit::Component {
 public:
  SlotStartButtonSwitcher(SlotManager& manager, kit::GameObject* start, kit::GameObject* video)
      : slotManager(manager), startBtn(start), videoBtn(video) {}

  SlotManager& slotManager;
  kit::GameObject* startBtn;
  kit::GameObject* videoBtn;

  void Awake() override;
  void OnDestroy() override { _subscription.Dispose(); }

 private:
  kit::Subscription _subscription;
};

// An object that steps aside in one phase: the slot's close button while the
// prize popup is up, so the popup's own close is the only one live.
class HiddenInPhase : public kit::Component {
 public:
  HiddenInPhase(SlotManager& manager, kit::GameObject* target, SlotPhase phase)
      : slotManager(manager), target_(target), phase_(phase) {}

  SlotManager& slotManager;

  void Awake() override;
  void OnDestroy() override { _subscription.Dispose(); }

 private:
  kit::GameObject* target_;
  SlotPhase phase_;
  kit::Subscription _subscription;
};

// A button that swings between its size and `endScale`, each half-swing
// `duration` long (linear), for as long as it lives.
class ButtonScaleAnimation : public kit::Component {
 public:
  float endScale = 1.2f;
  float duration = 0.5f;
  void Start() override;
};

}  // namespace zorbel
