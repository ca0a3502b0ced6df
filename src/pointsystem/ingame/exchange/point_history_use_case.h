/*
 * Requests the point history and hands the whole answer to the presenter, whatever the status of
 * its entries; PointHistoryRows is where the approvals are picked out. Drive's bool tells only how
 * the awaited call ended.
 */
#pragma once
// Lists the player's point history (unfiltered; the list shows approvals only).
#include "pointsystem/ingame/exchange/point_history_presenter.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class PointHistoryUseCase : public PointSystemUseCase {
 public:
  using Results = PointHistoryPresenter::Results;
  PointHistoryUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                      PointHistoryPresenter& presenter)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter) {}

  kit::Task<bool> Drive(kit::CancellationToken cancel) {
    _loading.LoadStart();
    CallPtr call = NewCall();
    _request.SendPointHistory(OnResult<Results>(call, [this](const Results& r) {
      // This load ends before the list goes out, the reverse of GetExchangeHistoryUseCase.
      _loading.Complete();
      _presenter.HistoryLoadComplete(r);
    }));
    Watch(call, FailurePolicy::Resendable());
    co_return co_await WaitFor(call, std::move(cancel));
  }

 private:
  PointHistoryPresenter& _presenter;
};

}  // namespace zorbel
