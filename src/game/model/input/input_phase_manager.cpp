/*
 * Translates item notices into input phases: a start selects the phase of that item, and a finish
 * of whichever item returns to Playing.
 */
#include "game/model/input/input_phase_manager.h"

namespace zorbel {

InputPhaseManager::InputPhaseManager(IItemPresenter& itemPresenter) {
  _subscriptions += itemPresenter.ObservableStartItemTime().Subscribe([this](const ItemType& t) { StartItemTime(t); });
  _subscriptions += itemPresenter.ObservableFinishedItemTime().Subscribe([this](const ItemType&) { FinishItemTime(); });
}

void InputPhaseManager::StartItemTime(ItemType type) {
  switch (type) {
    case ItemType::Hammer:
      ChangePhase(InputPhase::UseHammer);
      return;
    case ItemType::Heart:
      ChangePhase(InputPhase::UseHeart);
      return;
    case ItemType::Change:
      ChangePhase(InputPhase::UseChange);
      return;
    // The fan needs no chosen ball, so it has no phase of its own.
    case ItemType::Fan:
      ChangePhase(InputPhase::Disabled);
      return;
  }
}

}  // namespace zorbel
