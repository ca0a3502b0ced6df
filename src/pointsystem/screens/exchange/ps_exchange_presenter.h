/*
 * Stands between the exchange use cases and the screen: items and balance go to the view, result
 * messages to the popup. It keeps no state besides the two references.
 */
#pragma once
// Drives the exchange view and its message popup (always with an empty title).
#include <string>
#include <vector>

#include "pointsystem/screens/exchange/exchange_info_dto.h"
#include "pointsystem/screens/exchange/exchange_message_popup.h"
#include "pointsystem/screens/exchange/i_ps_exchange_view.h"

namespace zorbel::screens {

class IPsExchangePresenter {
 public:
  virtual ~IPsExchangePresenter() = default;
  // The order of dto matters, because the view assigns items to its panels by position.
  virtual void ShowExchange(const std::vector<ExchangeInfoDto>& dto, int currentPoint) = 0;
  virtual void ShowNoLottery(const std::string& message) = 0;
  virtual void ShowExchanged(const std::string& message) = 0;
};

class PsExchangePresenter : public IPsExchangePresenter {
 public:
  PsExchangePresenter(IPsExchangeView& view, IExchangeMessagePopup& popup) : _view(view), _popup(popup) {}
  void ShowExchange(const std::vector<ExchangeInfoDto>& dto, int currentPoint) override {
    _view.Show(dto, currentPoint);
  }
  // Makes the same popup call as ShowExchanged; the two outcomes differ just in the message the
  // caller passes.
  void ShowNoLottery(const std::string& message) override { _popup.Show("", message); }
  void ShowExchanged(const std::string& message) override { _popup.Show("", message); }

 private:
  // The view and the popup must outlive the presenter.
  IPsExchangeView& _view;
  IExchangeMessagePopup& _popup;
};

}  // namespace zorbel::screens
