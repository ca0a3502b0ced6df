/*
 * Runs an exchange as a chain of requests, each with its own call and loading. Drive takes the
 * history, sends the exchange and returns at once when the answer arrives. After a transport
 * failure it takes the history again and either reports that nothing happened or rebuilds the
 * answer from the gift codes. The helper tasks return nullopt when given up or cancelled, which
 * ends Drive with false.
 */
#include "pointsystem/ingame/exchange/exchange_point_use_case.h"

#include "kit/log/log.h"
#include "pointsystem/client/exchange/lost_exchange.h"

namespace zorbel {

using Qz::PointSystem::ExchangeCode::ExchangeCodeResult;
using Qz::PointSystem::ExchangeHistory::ExchangeHistoryResult;

kit::Task<bool> ExchangePointUseCase::Drive(int exchangeInfoId, int point, kit::CancellationToken cancel) {
  // Named tasks: no copied argument inside a co_await expression (g++ 12).
  auto askBefore = AskExchanges(cancel);
  // The baseline must exist before the exchange is sent, or a lost one could not be told from
  // older ones. Without it nothing is sent.
  std::optional<ExchangeIds> before = co_await askBefore;
  if (!before) co_return false;

  _loading.LoadStart();
  CallPtr call = NewCall();
  _request.SendExchangePoint(exchangeInfoId, point, OnResult<Results>(call, [this](const Results& r) {
                               _loading.Complete();
                               _presenter.Success(r);
                             }));
  auto lost = std::make_shared<std::optional<RequestFailure>>();
  FailurePolicy policy;  // no re-send: it could spend twice
  // Returning true keeps the failure from the player while the outcome is still unknown.
  policy.settleLost = [lost](const RequestFailure& failure) {
    *lost = failure;
    return true;
  };
  Watch(call, std::move(policy));
  // A lost answer does not end the call, so WaitFor alone would keep waiting; this wait also wakes
  // on the loss.
  kit::WaitUntil settled([call, lost] { return call->Ended() || lost->has_value(); }, cancel);
  co_await settled;
  if (call->answered) co_return true;
  // Neither answered nor lost means the call was given up, for example by closing a refusal, or
  // cancelled.
  if (!lost->has_value()) co_return false;

  kit::log::Info("point system: the answer of an exchange (offer %d) was lost; asking the exchange history",
                 exchangeInfoId);
  auto askAfter = AskExchanges(cancel);
  std::optional<ExchangeIds> after = co_await askAfter;
  if (!after) {
    GiveUp(call);
    co_return false;
  }
  const ExchangeIds made = Qz::PointSystem::LostExchange::Made(*before, *after);
  if (made.empty()) {
    kit::log::Info("point system: the lost exchange did not happen; nothing was spent");
    // The stored copy has no retry, so the popup offers only close, and the text set here replaces
    // the general transport sentence.
    RequestFailure failure = **lost;
    failure.text = kNotExchangedText;
    // Ending the call before publishing means a late answer can no longer announce a success after
    // this message.
    GiveUp(call);
    PublishFailure(call, std::move(failure));
    co_return false;
  }
  auto askCodes = AskCodes(made, cancel);
  std::optional<Results> codes = co_await askCodes;
  if (!codes) {
    GiveUp(call);
    co_return false;
  }
  kit::log::Info("point system: the lost exchange went through (%zu gift codes)", codes->size());
  // Marking the call answered first makes OnResult drop a late original answer, so the result is
  // published once.
  Answer(call);
  _presenter.Success(*codes);
  co_return true;
}

kit::Task<std::optional<ExchangePointUseCase::ExchangeIds>> ExchangePointUseCase::AskExchanges(
    kit::CancellationToken cancel) {
  _loading.LoadStart();
  CallPtr call = NewCall();
  // Shared with the callback, which may still run after a cancel has finished this task.
  auto ids = std::make_shared<ExchangeIds>();
  _request.SendExchangeHistory(
      OnResult<std::vector<ExchangeHistoryResult>>(call, [this, ids](const std::vector<ExchangeHistoryResult>& rows) {
        *ids = Qz::PointSystem::LostExchange::IdsOf(rows);
        _loading.Complete();
      }));
  Watch(call, FailurePolicy::Resendable());
  // An empty list is a valid answer, a player with no exchanges yet, and differs from nullopt.
  if (!co_await WaitFor(call, std::move(cancel))) co_return std::nullopt;
  co_return *ids;
}

kit::Task<std::optional<ExchangePointUseCase::Results>> ExchangePointUseCase::AskCodes(ExchangeIds exchanges,
                                                                                       kit::CancellationToken cancel) {
  _loading.LoadStart();
  CallPtr call = NewCall();
  auto results = std::make_shared<Results>();
  _request.SendExchangeCode(OnResult<std::vector<ExchangeCodeResult>>(
      call, [this, results, exchanges](const std::vector<ExchangeCodeResult>& rows) {
        *results = Qz::PointSystem::LostExchange::ResultsOf(exchanges, rows);
        _loading.Complete();
      }));
  Watch(call, FailurePolicy::Resendable());
  if (!co_await WaitFor(call, std::move(cancel))) co_return std::nullopt;
  co_return *results;
}

}  // namespace zorbel
