/*
 * Forwards each event of the view to one controller call and keeps the subscriptions in a bag, so
 * that Dispose can end them together.
 */
#include "pointsystem/screens/exchange/exchange_binder.h"

namespace zorbel::screens {

// The handlers capture this binder, so it must stay alive while they are subscribed. A second
// Start without Dispose would make each event act twice.
void ExchangeBinder::Start() {
  _subscriptions += _view.OnGiftCode().Subscribe([this](const kit::Unit&) { _controller.GoToGiftCode(); });
  _subscriptions += _view.OnPointHistory().Subscribe([this](const kit::Unit&) { _controller.GoToPointHistory(); });
  _subscriptions += _view.OnExchange().Subscribe(
      [this](const std::pair<int, int>& pair) { _controller.ExchangePoint(pair.first, pair.second); });
  _subscriptions += _view.OnGuideline().Subscribe([this](const kit::Unit&) { _controller.ShowGuideline(); });
  // Back leaves the screen through the back stack.
  _subscriptions += _view.OnBack().Subscribe([this](const kit::Unit&) { _controller.Back(); });
}

}  // namespace zorbel::screens
