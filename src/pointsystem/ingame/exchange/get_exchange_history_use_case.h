#pragma once
// Lists the player's exchanges.
#include "pointsystem/ingame/exchange/get_exchange_history_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class GetExchangeHistoryUseCase : public PointSystemUseCase {
 public:
  using Results = GetExchangeHistoryPresenter::Results;
  GetExchangeHistoryUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading,
                            GetExchangeHistoryPresenter& presenter)
      : PointSystemUseCase(request, loading), _presenter(presenter) {}

  kit::Task<bool> Drive(kit::CancellationToken cancel) {
    _loading.LoadStart();
    Done done = NewDone();
    _request.SendExchangeHistory(OnResult<Results>(done, [this](const Results& r) {
      _presenter.HistoryLoadComplete(r);
      _loading.Complete();
    }));
    co_return co_await WaitFor(done, std::move(cancel));
  }

 private:
  GetExchangeHistoryPresenter& _presenter;
};

}  // namespace zorbel
