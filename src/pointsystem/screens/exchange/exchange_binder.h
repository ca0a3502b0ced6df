#pragma once
// Wires the exchange view to its controller for the life of the scope.
#include "kit/stream/subscription.h"
#include "pointsystem/screens/exchange/ps_exchange_controller.h"
#include "pointsystem/screens/exchange/ps_exchange_view.h"

namespace zorbel::screens {

class ExchangeBinder {
 public:
  ExchangeBinder(PsExchangeView& view, PsExchangeController& controller) : _view(view), _controller(controller) {}
  void Start();
  void Dispose() { _subscriptions.Clear(); }

 private:
  PsExchangeView& _view;
  PsExchangeController& _controller;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
