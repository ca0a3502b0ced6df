#pragma once
// One exchange: checks the item and the cached balance, asks the service to
// exchange, and reports the outcome through the message popup.
//
// The exchange itself is never sent twice: its failures are claimed
// (ClaimedRequests), so the error popup never offers it again. A lost answer
// is settled from the exchange history, taken before the exchange and again
// after the loss (LostExchange): a new exchange there is the success, shown
// with its gift codes; none means nothing was spent, and the player is told
// so. A refusal is told as well.
#include <optional>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/exchange/lost_exchange.h"
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/common/claimed_requests.h"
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
  ExchangePoint(Qz::PointSystem::IQzPointSystemRequest& request, Qz::PointSystem::IQzPointSystem& system,
                ClaimedRequests& claims, const ExchangeSettings& settings, const QzpsUserEntity& user,
                IPsExchangePresenter& presenter)
      : _request(request), _system(system), _claims(claims), _settings(settings), _user(user), _presenter(presenter) {}
  kit::Task<bool> Drive(int exchangeInfoId, int prizeAmount, kit::CancellationToken token) override;

  // What the player reads when a lost exchange turns out not to have happened.
  static constexpr const char* kNotExchangedText = "交換は完了していません（ポイントは使われていません）。";

 private:
  using Results = std::vector<Qz::PointSystem::ExchangePoint::ExchangePointResult>;
  struct Outcome;
  // The exchange, sent once; its answer, loss or refusal.
  kit::Task<std::optional<Outcome>> SendOnce(int exchangeInfoId, int prizeAmount, kit::CancellationToken token);
  // The ids of the player's exchanges so far; none when cancelled.
  kit::Task<std::optional<Qz::PointSystem::LostExchange::ExchangeIds>> AskExchanges(kit::CancellationToken token);
  // After a loss: the exchange's results if it went through (empty if not); none when cancelled.
  kit::Task<std::optional<Results>> Settle(const Qz::PointSystem::LostExchange::ExchangeIds& before,
                                           kit::CancellationToken token);

  Qz::PointSystem::IQzPointSystemRequest& _request;
  Qz::PointSystem::IQzPointSystem& _system;
  ClaimedRequests& _claims;
  const ExchangeSettings& _settings;
  const QzpsUserEntity& _user;
  IPsExchangePresenter& _presenter;
};

}  // namespace zorbel::screens
