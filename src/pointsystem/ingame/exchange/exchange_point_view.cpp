/*
 * Turns a brand tap into one routine that checks the offer, exchanges the points and then
 * registers the user again to refresh the balance. The handle in _running is both the busy flag
 * and the means to stop.
 */
#include "pointsystem/ingame/exchange/exchange_point_view.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"
#include "pointsystem/ingame/exchange/exchange_point.h"

namespace zorbel {

void ExchangePointView::TryExchange(ExchangeType type) {
  if (IsExchanging()) return;
  auto id = _exchangeId.Of(type);
  if (!id) {
    kit::log::Info("exchange: no exchange id for brand %d (not initialised)", static_cast<int>(type));
    return;
  }
  _running = StartRoutine(Exchange(*id));
}

kit::Routine ExchangePointView::Exchange(int exchangeInfoId) {
  kit::Completion<bool> canExchange;
  // Subscribed before the request starts, so the flag cannot be published unheard. The routine
  // then waits for this flag, not for the request's task.
  kit::Subscription next = kit::SubscribeOnce(_exchangeInfo.ObservableEnableExchange(),
                                              [canExchange](const bool& v) { canExchange.Set(v); });
  StartRoutine(_pointSystem.GetExchangeInfoDetail(exchangeInfoId));
  if (!co_await canExchange) co_return;

  kit::CancellationSource source;
  // An exchange given up (its error popup closed) leaves the balance as it is.
  if (!co_await _pointSystem.ExchangePoint(exchangeInfoId, zorbel::ExchangePoint::Default, source.Token())) co_return;
  co_await _pointSystem.RegisterUser(source.Token());
  source.Cancel();
}

}  // namespace zorbel
