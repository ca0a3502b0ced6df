#pragma once
// Asks for the number of claimable rows again whenever it may have changed:
// when it starts, on every counted puzzle event and on every new balance
// (a claim ends with one).
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class ICompletedMissionCountController;
class IAdvanceMissionPresenter;
class UserDataPresenter;

class CheckCompletedCountView : public kit::Component {
 public:
  // All three must outlive the view.
  CheckCompletedCountView(ICompletedMissionCountController& controller, const IAdvanceMissionPresenter& advance,
                          const UserDataPresenter& user)
      : _controller(controller), _advance(advance), _user(user) {}
  void Start() override;

 private:
  ICompletedMissionCountController& _controller;
  const IAdvanceMissionPresenter& _advance;
  const UserDataPresenter& _user;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
