/*
 * Sends one offer's id and splits the answer into two events on ExchangeInfoPresenter: the face
 * value and whether the offer is enabled. Drive starts a load, sends, puts the call under a
 * re-sendable failure policy and awaits its end; the offer's data does not come back through the
 * task's bool.
 */
#pragma once
// Asks whether an exchange offer can be exchanged now (only exchange_enable 1 enables).
#include "pointsystem/ingame/exchange/exchange_info_presenter.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class GetExchangeInfoDetailUseCase : public PointSystemUseCase {
 public:
  using Result = Qz::PointSystem::ExchangeInfoDetail::ExchangeInfoDetailResult;
  GetExchangeInfoDetailUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                               ExchangeInfoPresenter& presenter)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter) {}

  kit::Task<bool> Drive(int exchangeInfoId, kit::CancellationToken cancel) {
    _loading.LoadStart();
    CallPtr call = NewCall();
    _request.SendExchangeInfoDetail(exchangeInfoId, OnResult<Result>(call, [this](const Result& r) {
                                      _presenter.GiftFaceValue(r.gift_face_value);
                                      // Compared with exactly 1, so 0, 2 or a negative value
                                      // disables the offer; the face value has gone out by then.
                                      _presenter.EnableExchange(r.exchange_enable == 1);
                                      _loading.Complete();
                                    }));
    Watch(call, FailurePolicy::Resendable());
    co_return co_await WaitFor(call, std::move(cancel));
  }

 private:
  ExchangeInfoPresenter& _presenter;
};

}  // namespace zorbel
