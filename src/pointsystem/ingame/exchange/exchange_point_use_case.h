#pragma once
// Spends points on gift codes of one offer; the answer (possibly empty) is published.
#include "pointsystem/ingame/exchange/exchange_complete_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class ExchangePointUseCase : public PointSystemUseCase {
 public:
  using Results = ExchangeCompletePresenter::Results;
  ExchangePointUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                       ExchangeCompletePresenter& presenter)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter) {}

  kit::Task<bool> Drive(int exchangeInfoId, int point, kit::CancellationToken cancel) {
    _loading.LoadStart();
    CallPtr call = NewCall();
    _request.SendExchangePoint(exchangeInfoId, point, OnResult<Results>(call, [this](const Results& r) {
                                 _loading.Complete();
                                 _presenter.Success(r);
                               }));
    Watch(call, {});
    co_return co_await WaitFor(call, std::move(cancel));
  }

 private:
  ExchangeCompletePresenter& _presenter;
};

}  // namespace zorbel
