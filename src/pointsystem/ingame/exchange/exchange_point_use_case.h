#pragma once
// Spends points on gift codes of one offer; the answer (possibly empty) is published.
#include "pointsystem/ingame/exchange/exchange_complete_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class ExchangePointUseCase : public PointSystemUseCase {
 public:
  using Results = ExchangeCompletePresenter::Results;
  ExchangePointUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading,
                       ExchangeCompletePresenter& presenter)
      : PointSystemUseCase(request, loading), _presenter(presenter) {}

  kit::Task<bool> Drive(int exchangeInfoId, int point, kit::CancellationToken cancel) {
    _loading.LoadStart();
    Done done = NewDone();
    _request.SendExchangePoint(exchangeInfoId, point, OnResult<Results>(done, [this](const Results& r) {
                                 _loading.Complete();
                                 _presenter.Success(r);
                               }));
    co_return co_await WaitFor(done, std::move(cancel));
  }

 private:
  ExchangeCompletePresenter& _presenter;
};

}  // namespace zorbel
