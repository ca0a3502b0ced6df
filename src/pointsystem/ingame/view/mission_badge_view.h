#pragma once
// The mission badge of the game screen: how many rows can be claimed, plus
// the slot's chances when the slot entry is on show. Hidden (scale 0) at 0
// or below, otherwise shown (scale 1) with the number.
//
// It asks for the count when it starts and whenever the slot's count
// changes; CheckCompletedCountView asks on the other occasions, and every
// answer on the count stream updates it.
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class ICompletedMissionCountController;
class ICompletedMissionCountPresenter;
class ISlotEntry;

class MissionBadgeView : public kit::Component {
 public:
  // Controller and presenter must outlive the view, and `slot` too when
  // given (null: no slot, or the slot is switched off); `text` is in its tree.
  MissionBadgeView(ICompletedMissionCountController& controller, const ICompletedMissionCountPresenter& counts,
                   const ISlotEntry* slot, kit::UiText* text)
      : _controller(controller), _counts(counts), _slot(slot), _text(text) {}

  void Awake() override;
  void Start() override;
  int Number() const { return _number; }

 private:
  void Show(int clearedRows);

  ICompletedMissionCountController& _controller;
  const ICompletedMissionCountPresenter& _counts;
  const ISlotEntry* _slot;
  kit::UiText* _text;
  int _number = 0;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
