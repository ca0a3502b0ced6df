#pragma once
// The logic behind the three brand buttons of the exchange popup. A tap asks
// whether the brand's offer can be exchanged now; only then are 100 points
// exchanged and the balance refreshed. The exchange result and the refusal
// are shown by the popups that watch ExchangeCompletePresenter and
// ExchangeInfoPresenter.
//
// Taps while an exchange is running are ignored, so one tap never spends
// twice. A request that fails keeps its exchange running until the client
// re-sends it; CancelPending (the popup closing) gives the buttons back.
#include "kit/scene/component.h"
#include "pointsystem/ingame/exchange/exchange_id.h"
#include "pointsystem/ingame/exchange/exchange_info_presenter.h"
#include "pointsystem/ingame/core/i_point_system_controller.h"

namespace zorbel {

class ExchangePointView : public kit::Component {
 public:
  // All three must outlive the view.
  ExchangePointView(IPointSystemController& pointSystem, const ExchangeInfoPresenter& exchangeInfo,
                    const ExchangeId& exchangeId)
      : _pointSystem(pointSystem), _exchangeInfo(exchangeInfo), _exchangeId(exchangeId) {}

  void ExchangeAmazon() { TryExchange(ExchangeType::Amazon); }
  void ExchangePayPay() { TryExchange(ExchangeType::PayPay); }
  void ExchangeRakuten() { TryExchange(ExchangeType::Rakuten); }

  bool IsExchanging() const { return _running.IsRunning(); }
  // Stops waiting for a running exchange; a late answer is still published.
  void CancelPending() { _running.Stop(); }

 private:
  void TryExchange(ExchangeType type);
  kit::Routine Exchange(int exchangeInfoId);

  IPointSystemController& _pointSystem;
  const ExchangeInfoPresenter& _exchangeInfo;
  const ExchangeId& _exchangeId;
  kit::RoutineHandle _running;
};

}  // namespace zorbel
