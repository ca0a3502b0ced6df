#pragma once
// Whether touches build a chain or choose balls for an item; follows the
// item presenter's item times. Starts at Disabled.
#include "game/model/item/i_item_presenter.h"
#include "game/model/input/input_phase.h"
#include "kit/stream/reactive_property.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class InputPhaseManager {
 public:
  // `itemPresenter` must outlive this object.
  explicit InputPhaseManager(IItemPresenter& itemPresenter);

  void StartItemTime(ItemType type);
  void FinishItemTime() { ChangePhase(InputPhase::Playing); }
  void ChangePhase(InputPhase phase) { _reactiveInputPhase.SetValue(phase); }
  InputPhase Phase() const { return _reactiveInputPhase.Value(); }
  // Notifies the current phase on subscription, then every change.
  const kit::Observable<InputPhase>& ObservableChangedPhase() const { return _reactiveInputPhase; }

 private:
  kit::ReactiveProperty<InputPhase> _reactiveInputPhase{InputPhase::Disabled};
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
