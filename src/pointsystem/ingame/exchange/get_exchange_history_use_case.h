/*
 * Sends the exchange-history request and hands the answered list to the presenter, while Drive
 * awaits the end of the call and returns it as a bool. The list reaches subscribers through
 * GetExchangeHistoryPresenter, not through the task.
 */
#pragma once
// Lists the player's exchanges.
#include "pointsystem/ingame/exchange/get_exchange_history_presenter.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class GetExchangeHistoryUseCase : public PointSystemUseCase {
 public:
  using Results = GetExchangeHistoryPresenter::Results;
  GetExchangeHistoryUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                            GetExchangeHistoryPresenter& presenter)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter) {}

  kit::Task<bool> Drive(kit::CancellationToken cancel) {
    _loading.LoadStart();
    CallPtr call = NewCall();
    _request.SendExchangeHistory(OnResult<Results>(call, [this](const Results& r) {
      // The list goes out first, so this load ends only after it has been handed over.
      _presenter.HistoryLoadComplete(r);
      _loading.Complete();
    }));
    Watch(call, FailurePolicy::Resendable());
    co_return co_await WaitFor(call, std::move(cancel));
  }

 private:
  GetExchangeHistoryPresenter& _presenter;
};

}  // namespace zorbel
