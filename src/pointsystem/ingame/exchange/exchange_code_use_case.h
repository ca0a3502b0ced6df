/*
 * Asks the service for the obtained codes and publishes them on the presenter. Drive opens the
 * loading, sends, watches for failures and then waits. Cancelling ends only the wait: the call
 * stays open, so a late answer is still published while the use case lives.
 */
#pragma once
// Lists the gift codes the player obtained.
#include "pointsystem/ingame/exchange/exchange_code_presenter.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class ExchangeCodeUseCase : public PointSystemUseCase {
 public:
  using Results = ExchangeCodePresenter::Results;
  ExchangeCodeUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                      ExchangeCodePresenter& presenter)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter) {}

  kit::Task<bool> Drive(kit::CancellationToken cancel) {
    _loading.LoadStart();
    CallPtr call = NewCall();
    _request.SendExchangeCode(OnResult<Results>(call, [this](const Results& r) {
      _loading.Complete();
      _presenter.CodesLoadComplete(r);
    }));
    // Listing codes changes nothing, so repeating the request is harmless.
    Watch(call, FailurePolicy::Resendable());
    co_return co_await WaitFor(call, std::move(cancel));
  }

 private:
  ExchangeCodePresenter& _presenter;
};

}  // namespace zorbel
