#pragma once
// One exchange: checks the item and the cached balance, asks the service to
// exchange, and reports the outcome through the message popup.
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/exchange/exchange_settings.h"
#include "pointsystem/screens/exchange/ps_exchange_presenter.h"
#include "pointsystem/screens/user/qzps_user_entity.h"

namespace zorbel::screens {

class IExchangePoint {
 public:
  virtual ~IExchangePoint() = default;
  // True when points were exchanged (false too when cancelled).
  virtual kit::Task<bool> Drive(int exchangeInfoId, int prizeAmount, kit::CancellationToken token) = 0;
};

class ExchangePoint : public IExchangePoint {
 public:
  ExchangePoint(Qz::PointSystem::IQzPointSystemRequest& request, const ExchangeSettings& settings,
                const QzpsUserEntity& user, IPsExchangePresenter& presenter)
      : _request(request), _settings(settings), _user(user), _presenter(presenter) {}
  kit::Task<bool> Drive(int exchangeInfoId, int prizeAmount, kit::CancellationToken token) override;

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  const ExchangeSettings& _settings;
  const QzpsUserEntity& _user;
  IPsExchangePresenter& _presenter;
};

}  // namespace zorbel::screens
