/*
 * Passes each loaded exchange list on to its subscribers.
 */
#pragma once
// The player's exchanges, in the server's order.
#include <vector>

#include "kit/stream/subject.h"
#include "pointsystem/client/exchange/exchange_history.h"

namespace zorbel {

class GetExchangeHistoryPresenter {
 public:
  using Results = std::vector<Qz::PointSystem::ExchangeHistory::ExchangeHistoryResult>;
  // Publishes even an empty list, so subscribers must handle a player without exchanges.
  void HistoryLoadComplete(const Results& results) { _exchangeHistory.OnNext(results); }
  // Read-only view of the subject; publishing goes through HistoryLoadComplete.
  const kit::Observable<Results>& ObservableExchangeHistory() const { return _exchangeHistory; }

 private:
  kit::Subject<Results> _exchangeHistory;
};

}  // namespace zorbel
