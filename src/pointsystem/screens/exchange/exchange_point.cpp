/*
 * Runs one exchange from its checks to the message the player sees. Drive asks for the item's
 * details, checks the balance, records the exchange history and then sends the exchange through
 * SendOnce. An answer or a refusal is reported directly, whereas a lost answer goes to Settle,
 * which compares a fresh history with the recorded one. An empty optional from a helper means the
 * wait was cancelled, and Drive then ends without a message.
 */
#include "pointsystem/screens/exchange/exchange_point.h"

#include "kit/log/log.h"
#include "pointsystem/screens/common/await_answer.h"
#include "pointsystem/screens/common/game_server_error_presenter.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;
namespace lost = Qz::PointSystem::LostExchange;

// What is known so far about the sent exchange. The callbacks write to it only while Known() is
// false, so the first of answer, loss or refusal stands and a later one is ignored.
struct ExchangePoint::Outcome {
  std::optional<Results> answer;
  bool lost = false;
  std::optional<qz::Shared::PointSystemErrorCode> refused;
  bool Known() const { return answer || lost || refused; }
};

kit::Task<bool> ExchangePoint::Drive(int exchangeInfoId, int prizeAmount, kit::CancellationToken token) {
  auto sendDetail = [this, exchangeInfoId](qz::ExchangeInfoDetailCallback done) {
    _request.SendExchangeInfoDetail(exchangeInfoId, std::move(done));
  };
  auto detail = co_await AwaitAnswer<qz::ExchangeInfoDetail::ExchangeInfoDetailResult>(sendDetail, token);
  if (!detail) co_return false;
  if (detail->ExchangeEnable() != 1) {
    _presenter.ShowNoLottery(_settings.GetOutOfStockText(detail->ExchangeInfoId()));
    co_return false;
  }
  // Too small a cached balance ends the exchange here without a popup and before anything is
  // spent.
  if (!_user.HaveEnoughPoint(prizeAmount)) co_return false;

  // Named tasks: no copied argument inside a co_await expression (g++ 12).
  auto askBefore = AskExchanges(token);
  // The history has to be taken before the exchange is sent. Taken later, it could already contain
  // the new exchange, and a lost answer would then look as if nothing had happened.
  std::optional<lost::ExchangeIds> before = co_await askBefore;
  if (!before) co_return false;
  auto send = SendOnce(exchangeInfoId, prizeAmount, token);
  std::optional<Outcome> outcome = co_await send;
  if (!outcome) co_return false;
  if (outcome->refused) {
    _presenter.ShowNoLottery(GameServerErrorPresenter::RefusalText(*outcome->refused));
    co_return false;
  }
  std::optional<Results> results = outcome->answer;
  if (outcome->lost) {
    // Settle takes the ids by reference and suspends while using them. `before` lives in this
    // coroutine's frame, which stays alive through the await.
    auto settle = Settle(*before, token);
    results = co_await settle;
    if (!results) co_return false;
    if (results->empty()) {
      kit::log::Info("point screens: the lost exchange did not happen; nothing was spent");
      _presenter.ShowNoLottery(kNotExchangedText);
      co_return false;
    }
    kit::log::Info("point screens: the lost exchange went through (%zu gift codes)", results->size());
  }
  // Only a direct answer can still be empty here, since an empty settled result returned above. It
  // is shown as out of stock.
  if (results->empty()) {
    _presenter.ShowNoLottery(_settings.GetOutOfStockText(exchangeInfoId));
    co_return false;
  }
  std::string message = detail->ExchangeInfoName() + "\n" + _settings.ExchangedMessage();
  // A settled exchange names what it got: the player saw no answer.
  if (outcome->lost) {
    for (const auto& result : *results) {
      if (!result.ExchangeCode().empty()) message += "\nギフトコード " + result.ExchangeCode();
    }
  }
  _presenter.ShowExchanged(message);
  co_return true;
}

kit::Task<std::optional<ExchangePoint::Outcome>> ExchangePoint::SendOnce(int exchangeInfoId, int prizeAmount,
                                                                        kit::CancellationToken token) {
  // The outcome is shared with the callbacks because they can run after this coroutine was
  // cancelled and its frame is gone.
  auto outcome = std::make_shared<Outcome>();
  _request.SendExchangePoint(exchangeInfoId, prizeAmount, [outcome](const Results& results) {
    if (!outcome->Known()) outcome->answer = results;
  });
  // LastRequest has to be read straight after the send. Another request sent in between would be
  // claimed in place of the exchange.
  qz::Shared::PSServerRequestPtr request = _system.LastRequest();
  ClaimedRequests::Handlers handlers;
  handlers.lost = [outcome](const qz::Shared::PSRequestError& error) {
    kit::log::Info("point screens: the answer of an exchange was lost (%s); asking the exchange history",
                   error.ErrorMessage().c_str());
    if (!outcome->Known()) outcome->lost = true;
  };
  // Returning false leaves the outcome unknown, so the wait below goes on until it is cancelled or
  // another callback settles it.
  handlers.refused = [outcome](qz::Shared::PointSystemErrorCode code) {
    // An unusable service is the error popup's (only quitting is left).
    if (GameServerErrorPresenter::EndsTheApplication(code)) return false;
    if (!outcome->Known()) outcome->refused = code;
    return true;
  };
  _claims.Claim(request, std::move(handlers));
  std::function<bool()> known = [outcome] { return outcome->Known(); };
  // Left early (the screen went), the claim stays: a failure that comes
  // later is not offered for a re-send either.
  if (!co_await kit::WaitUntil(known, token)) co_return std::nullopt;
  _claims.Release(request);
  co_return *outcome;
}

// An empty optional means cancelled, while an empty set of ids means a player without exchanges.
// Callers must keep the two apart.
kit::Task<std::optional<lost::ExchangeIds>> ExchangePoint::AskExchanges(kit::CancellationToken token) {
  auto send = [this](qz::ExchangeHistoryCallback done) { _request.SendExchangeHistory(std::move(done)); };
  auto history = co_await AwaitAnswer<std::vector<qz::ExchangeHistory::ExchangeHistoryResult>>(send, token);
  if (!history) co_return std::nullopt;
  co_return lost::IdsOf(*history);
}

// Finds out what a lost exchange did by looking for ids that are new in the history. With 3 and 5
// before and 3, 5 and 8 after, 8 is the exchange that went through, and its gift codes are then
// fetched. With no new id the result is an empty list, which Drive reports as not exchanged.
kit::Task<std::optional<ExchangePoint::Results>> ExchangePoint::Settle(const lost::ExchangeIds& before,
                                                                       kit::CancellationToken token) {
  auto askAfter = AskExchanges(token);
  std::optional<lost::ExchangeIds> after = co_await askAfter;
  if (!after) co_return std::nullopt;
  const lost::ExchangeIds made = lost::Made(before, *after);
  if (made.empty()) co_return Results{};
  auto send = [this](qz::ExchangeCodeCallback done) { _request.SendExchangeCode(std::move(done)); };
  auto codes = co_await AwaitAnswer<std::vector<qz::ExchangeCode::ExchangeCodeResult>>(send, token);
  if (!codes) co_return std::nullopt;
  Results results = lost::ResultsOf(made, *codes);
  // Went through, though its codes are not listed (yet): still a success.
  for (int id : made) {
    if (!results.empty()) break;
    qz::ExchangePoint::ExchangePointResult made_one;
    made_one.exchange_id = id;
    results.push_back(made_one);
  }
  co_return results;
}

}  // namespace zorbel::screens
