/*
 * Works out from two history snapshots which exchanges are new, then rebuilds their results from
 * the code list. IdsOf reduces each snapshot to ids, Made subtracts the earlier set, and ResultsOf
 * filters by what remains.
 */
#include "pointsystem/client/exchange/lost_exchange.h"

namespace Qz::PointSystem::LostExchange {

ExchangeIds IdsOf(const std::vector<ExchangeHistory::ExchangeHistoryResult>& history) {
  ExchangeIds ids;
  for (const auto& row : history) ids.insert(row.id);
  return ids;
}

ExchangeIds Made(const ExchangeIds& before, const ExchangeIds& after) {
  ExchangeIds made;
  for (int id : after) {
    // With before {3, 5} and after {3, 5, 8}, only 8 is kept.
    if (!before.count(id)) made.insert(id);
  }
  return made;
}

std::vector<ExchangePoint::ExchangePointResult> ResultsOf(const ExchangeIds& exchanges,
                                                          const std::vector<ExchangeCode::ExchangeCodeResult>& codes) {
  std::vector<ExchangePoint::ExchangePointResult> results;
  for (const auto& row : codes) {
    // An exchange with several codes yields one result per row.
    if (!exchanges.count(row.exchange_id)) continue;
    ExchangePoint::ExchangePointResult result;
    result.user_id = row.user_id;
    result.exchange_id = row.exchange_id;
    result.exchange_name = row.exchange_name;
    result.exchange_code = row.exchange_code;
    result.exchange_date = row.exchange_date;
    results.push_back(result);
  }
  return results;
}

}  // namespace Qz::PointSystem::LostExchange
