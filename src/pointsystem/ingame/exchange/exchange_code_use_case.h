#pragma once
// Lists the gift codes the player obtained.
#include "pointsystem/ingame/exchange/exchange_code_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class ExchangeCodeUseCase : public PointSystemUseCase {
 public:
  using Results = ExchangeCodePresenter::Results;
  ExchangeCodeUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading,
                      ExchangeCodePresenter& presenter)
      : PointSystemUseCase(request, loading), _presenter(presenter) {}

  kit::Task<bool> Drive(kit::CancellationToken cancel) {
    _loading.LoadStart();
    Done done = NewDone();
    _request.SendExchangeCode(OnResult<Results>(done, [this](const Results& r) {
      _loading.Complete();
      _presenter.CodesLoadComplete(r);
    }));
    co_return co_await WaitFor(done, std::move(cancel));
  }

 private:
  ExchangeCodePresenter& _presenter;
};

}  // namespace zorbel
