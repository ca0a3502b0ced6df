/*
 * Drive sends the requests, waits for the answers and calls the presenter itself; the caller gets
 * just a status.
 */
#pragma once
// Fetches the three platforms' items at once and presents them with the
// cached balance.
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/exchange/exchange_settings.h"
#include "pointsystem/screens/exchange/ps_exchange_presenter.h"
#include "pointsystem/screens/user/qzps_user_entity.h"

namespace zorbel::screens {

class IShowExchange {
 public:
  virtual ~IShowExchange() = default;
  // Ok means the items were handed to the presenter; Cancelled means they were not.
  virtual kit::Task<PsResult> Drive(kit::CancellationToken token) = 0;
};

class ShowExchange : public IShowExchange {
 public:
  ShowExchange(Qz::PointSystem::IQzPointSystemRequest& request, const ExchangeSettings& settings,
               const QzpsUserEntity& user, IPsExchangePresenter& presenter)
      : _request(request), _settings(settings), _user(user), _presenter(presenter) {}
  kit::Task<PsResult> Drive(kit::CancellationToken token) override;

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  // Read at each Drive, so the ids must be initialized before the first call.
  const ExchangeSettings& _settings;
  // Read after the answers are in. The balance is not fetched here, so the controller syncs the
  // user first.
  const QzpsUserEntity& _user;
  IPsExchangePresenter& _presenter;
};

}  // namespace zorbel::screens
