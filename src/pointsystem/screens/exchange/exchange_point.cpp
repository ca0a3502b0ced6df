/*
 * Runs an exchange as a coroutine of two requests, where each check can end it before points are
 * spent.
 */
#include "pointsystem/screens/exchange/exchange_point.h"

#include "pointsystem/screens/common/await_answer.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<bool> ExchangePoint::Drive(int exchangeInfoId, int prizeAmount, kit::CancellationToken token) {
  auto sendDetail = [this, exchangeInfoId](qz::ExchangeInfoDetailCallback done) {
    _request.SendExchangeInfoDetail(exchangeInfoId, std::move(done));
  };
  auto detail = co_await AwaitAnswer<qz::ExchangeInfoDetail::ExchangeInfoDetailResult>(sendDetail, token);
  // No answer ends the exchange quietly, without a popup.
  if (!detail) co_return false;
  // Only the value 1 counts as exchangeable; anything else shows the item's out-of-stock text.
  if (detail->ExchangeEnable() != 1) {
    _presenter.ShowNoLottery(_settings.GetOutOfStockText(detail->ExchangeInfoId()));
    co_return false;
  }
  // Checked before the second request, so a balance known to be too small never reaches the
  // service.
  if (!_user.HaveEnoughPoint(prizeAmount)) co_return false;

  auto sendExchange = [this, exchangeInfoId, prizeAmount](qz::ExchangePointCallback done) {
    _request.SendExchangePoint(exchangeInfoId, prizeAmount, std::move(done));
  };
  auto exchanged = co_await AwaitAnswer<std::vector<qz::ExchangePoint::ExchangePointResult>>(sendExchange, token);
  if (!exchanged) co_return false;
  // An answer with at least one result means success. An empty list is an answer too, and is shown
  // as out of stock.
  if (!exchanged->empty()) {
    _presenter.ShowExchanged(detail->ExchangeInfoName() + "\n" + _settings.ExchangedMessage());
    co_return true;
  }
  _presenter.ShowNoLottery(_settings.GetOutOfStockText(exchangeInfoId));
  co_return false;
}

}  // namespace zorbel::screens
