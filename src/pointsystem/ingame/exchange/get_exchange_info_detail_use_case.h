#pragma once
// Asks whether an exchange offer can be exchanged now (only exchange_enable 1 enables).
#include "pointsystem/ingame/exchange/exchange_info_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class GetExchangeInfoDetailUseCase : public PointSystemUseCase {
 public:
  using Result = Qz::PointSystem::ExchangeInfoDetail::ExchangeInfoDetailResult;
  GetExchangeInfoDetailUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading,
                               ExchangeInfoPresenter& presenter)
      : PointSystemUseCase(request, loading), _presenter(presenter) {}

  kit::Task<bool> Drive(int exchangeInfoId, kit::CancellationToken cancel) {
    _loading.LoadStart();
    Done done = NewDone();
    _request.SendExchangeInfoDetail(exchangeInfoId, OnResult<Result>(done, [this](const Result& r) {
                                      _presenter.GiftFaceValue(r.gift_face_value);
                                      _presenter.EnableExchange(r.exchange_enable == 1);
                                      _loading.Complete();
                                    }));
    co_return co_await WaitFor(done, std::move(cancel));
  }

 private:
  ExchangeInfoPresenter& _presenter;
};

}  // namespace zorbel
