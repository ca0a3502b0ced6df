#pragma once
// Settling an exchange whose answer was lost. The wire has no idempotency
// key, so such an exchange is never sent again blind: the exchange history
// taken just before it is compared with the one taken after the loss. A new
// exchange there means it went through (its gift codes say what was got);
// none means nothing was spent.
#include <set>
#include <vector>

#include "pointsystem/client/exchange/exchange_code.h"
#include "pointsystem/client/exchange/exchange_history.h"
#include "pointsystem/client/exchange/exchange_point.h"

namespace Qz::PointSystem::LostExchange {

using ExchangeIds = std::set<int>;

ExchangeIds IdsOf(const std::vector<ExchangeHistory::ExchangeHistoryResult>& history);
// The exchanges of `after` that `before` did not have.
ExchangeIds Made(const ExchangeIds& before, const ExchangeIds& after);
// The gift codes of `exchanges`, as the exchange's own answer would have
// listed them, in the order of `codes`.
std::vector<ExchangePoint::ExchangePointResult> ResultsOf(const ExchangeIds& exchanges,
                                                          const std::vector<ExchangeCode::ExchangeCodeResult>& codes);

}  // namespace Qz::PointSystem::LostExchange
