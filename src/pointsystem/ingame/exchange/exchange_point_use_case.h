#pragma once
// Spends points on gift codes of one offer; the answer (possibly empty) is
// published.
//
// The wire has no idempotency key, so a lost answer is never re-sent blind:
// the exchange history taken just before the exchange is compared with the
// one asked for after the loss. New exchanges there mean it went through:
// their gift codes are asked for and published as the answer. None means
// nothing was spent: the exchange is given up and the player told so.
#include <optional>

#include "pointsystem/client/exchange/lost_exchange.h"
#include "pointsystem/ingame/exchange/exchange_complete_presenter.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class ExchangePointUseCase : public PointSystemUseCase {
 public:
  using Results = ExchangeCompletePresenter::Results;
  ExchangePointUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                       ExchangeCompletePresenter& presenter)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter) {}

  kit::Task<bool> Drive(int exchangeInfoId, int point, kit::CancellationToken cancel);

  // What the player reads when a lost exchange turns out not to have happened.
  static constexpr const char* kNotExchangedText =
      "交換は完了していません（ポイントは使われていません）。通信環境をご確認のうえ、もう一度お試しください。";

 private:
  using ExchangeIds = Qz::PointSystem::LostExchange::ExchangeIds;
  // The ids of the player's exchanges so far; none when given up or cancelled.
  kit::Task<std::optional<ExchangeIds>> AskExchanges(kit::CancellationToken cancel);
  // The gift codes of `exchanges`, as exchange results; none when given up or cancelled.
  kit::Task<std::optional<Results>> AskCodes(ExchangeIds exchanges, kit::CancellationToken cancel);

  ExchangeCompletePresenter& _presenter;
};

}  // namespace zorbel
