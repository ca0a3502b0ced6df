/*
 * Lists an application's exchange offers, turns a user's points into gift codes and reads back
 * past exchanges. A gift_codes row with a null exchange_id is stock; setting that column both
 * takes the code out of stock and ties it to its exchange, which Codes later joins on. Exchange
 * makes its checks first, then spends the points, then calls HandOutUnit once per unit. It opens
 * no transaction itself, so the caller must hold one around it for an error midway to undo the
 * spending.
 */
#include "server/exchange_desk.h"

#include "server/database.h"
#include "server/point_ledger.h"
#include "server/service_clock.h"

namespace zorbel::server {

namespace {

// Callers read these columns by position, from 0 for exchange_info_id to 5 for point_cost, so a
// change of order must reach them too. The trailing space separates the WHERE they append.
constexpr const char* kOfferColumns =
    "SELECT exchange_info_id, name, gift_face_value, comment, enabled, point_cost "
    "FROM exchange_offers ";

}  // namespace

std::int64_t ExchangeDesk::Stock(std::int64_t exchange_info_id) const {
  Statement q(db_, "SELECT COUNT(*) FROM gift_codes WHERE exchange_info_id = ? AND exchange_id IS NULL");
  q.Bind(1, exchange_info_id);
  return q.Step() ? q.Int(0) : 0;
}

Json ExchangeDesk::Offers(const ExchangeCaller& caller) const {
  Statement q(db_, std::string(kOfferColumns) + "WHERE app_id = ? ORDER BY exchange_info_id");
  q.Bind(1, caller.app_id);
  Json list = Json::array();
  while (q.Step()) {
    // A disabled offer skips the stock count. An enabled one with no free codes is still listed,
    // but shown as closed.
    bool open = q.Int(4) != 0 && Stock(q.Int(0)) > 0;
    list.push_back({{"user_id", caller.user_id},
                    {"exchange_info_id", q.Int(0)},
                    {"exchange_info_name", q.Text(1)},
                    {"gift_face_value", q.Int(2)},
                    {"comment", q.Text(3)},
                    {"exchange_enable", open ? 1 : 0}});
  }
  return list;
}

// Searches the full list, so the record has the same shape as in Offers, and another application's
// offer is as unknown as a missing one.
ApiAnswer ExchangeDesk::Offer(const ExchangeCaller& caller, std::int32_t exchange_info_id) const {
  for (auto& offer : Offers(caller)) {
    if (offer["exchange_info_id"] == exchange_info_id) return ApiAnswer::Ok(offer);
  }
  return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown exchange offer");
}

Json ExchangeDesk::HandOutUnit(const ExchangeCaller& caller, std::int64_t offer_id, const std::string& name,
                               std::int32_t cost) {
  // The exchange row comes first because its generated id is what marks the code as taken.
  Statement insert(db_,
                   "INSERT INTO exchanges (user_id, exchange_info_id, point, status, comment, "
                   "exchanged_at) VALUES (?, ?, ?, 'complete', '', ?) RETURNING exchange_id");
  insert.Bind(1, caller.user_id).Bind(2, offer_id).Bind(3, std::int64_t{cost});
  insert.Bind(4, caller.now);
  if (!insert.Step()) throw DatabaseError{"the new exchange got no id"};
  std::int64_t exchange_id = insert.Int(0);
  Statement pick(db_,
                 "SELECT code_id, code FROM gift_codes WHERE exchange_info_id = ? "
                 "AND exchange_id IS NULL ORDER BY code_id LIMIT 1");
  pick.Bind(1, offer_id);
  // Exchange has already counted enough free codes, so an empty result means that count no longer
  // holds. Throwing, rather than returning, keeps the caller from answering with a unit that has
  // no code.
  if (!pick.Step()) throw DatabaseError{"gift code stock vanished inside a transaction"};
  Statement take(db_, "UPDATE gift_codes SET exchange_id = ? WHERE code_id = ?");
  take.Bind(1, exchange_id).Bind(2, pick.Int(0)).Run();
  return {{"user_id", caller.user_id},
          {"exchange_id", exchange_id},
          {"exchange_name", name},
          {"exchange_info_id", offer_id},
          {"point", cost},
          {"status", "complete"},
          {"comment", ""},
          {"exchange_code", pick.Text(1)},
          {"exchange_date", ServiceClock::Format(caller.now)}};
}

ApiAnswer ExchangeDesk::Exchange(const ExchangeCaller& caller, std::int32_t exchange_info_id, std::int32_t point) {
  Statement q(db_, std::string(kOfferColumns) + "WHERE app_id = ? AND exchange_info_id = ?");
  q.Bind(1, caller.app_id).Bind(2, std::int64_t{exchange_info_id});
  if (!q.Step()) return ApiAnswer::Fail(ApiError::kNotFoundData, "unknown exchange offer");
  std::string name = q.Text(1);
  bool enabled = q.Int(4) != 0;
  auto cost = static_cast<std::int32_t>(q.Int(5));
  // The cost test must stand before the remainder, which would otherwise divide by zero. With a
  // cost of 500, 1500 points make 3 units, while 1200 leave a remainder of 200 and are refused.
  if (point <= 0 || cost <= 0 || point % cost != 0 || point / cost > kMaxUnits) {
    return ApiAnswer::Fail(ApiError::kExchangeInvalidAmount,
                           "point must be 1 to " + std::to_string(kMaxUnits) + " times " + std::to_string(cost));
  }
  std::int32_t units = point / cost;
  // From here on a refusal is not an error code: the answer is kNone with an empty array and the
  // reason in the message.
  if (!enabled) return ApiAnswer::Ok(Json::array(), "offer closed");
  // Compared with the whole order before any points move, so 3 units with 2 codes left hand out
  // nothing rather than a part.
  if (Stock(exchange_info_id) < units) return ApiAnswer::Ok(Json::array(), "out of stock");
  // Takes the total in one call, as the last check; a false result ends the request before any
  // exchange is recorded.
  if (!PointLedger(db_).Spend(caller.user_id, point, caller.now)) {
    return ApiAnswer::Ok(Json::array(), "insufficient points");
  }
  Json results = Json::array();
  for (std::int32_t i = 0; i < units; ++i) {
    // Each unit becomes an exchange of its own, recorded at the cost of one unit: 1500 points at
    // 500 give three rows of 500.
    results.push_back(HandOutUnit(caller, exchange_info_id, name, cost));
  }
  return ApiAnswer::Ok(std::move(results));
}

Json ExchangeDesk::History(std::int64_t user_id) const {
  // Units bought together share one exchanged_at, so the exchange_id settles their order, the
  // newest first.
  Statement q(db_,
              "SELECT e.exchange_id, o.name, e.point, e.status, e.comment, e.exchanged_at "
              "FROM exchanges e JOIN exchange_offers o ON o.exchange_info_id = e.exchange_info_id "
              "WHERE e.user_id = ? ORDER BY e.exchanged_at DESC, e.exchange_id DESC");
  q.Bind(1, user_id);
  Json list = Json::array();
  while (q.Step()) {
    list.push_back({{"user_id", user_id},
                    {"id", q.Int(0)},
                    {"exchange_name", q.Text(1)},
                    {"point", q.Int(2)},
                    {"status", q.Text(3)},
                    {"comment", q.Text(4)},
                    {"exchange_date", ServiceClock::Format(q.Int(5))}});
  }
  return list;
}

Json ExchangeDesk::Codes(std::int64_t user_id) const {
  // The inner join on gift_codes leaves out an exchange that has no code tied to it, though
  // History still lists it.
  Statement q(db_,
              "SELECT e.exchange_id, o.name, c.code, e.exchanged_at FROM exchanges e "
              "JOIN exchange_offers o ON o.exchange_info_id = e.exchange_info_id "
              "JOIN gift_codes c ON c.exchange_id = e.exchange_id "
              "WHERE e.user_id = ? ORDER BY e.exchanged_at DESC, e.exchange_id DESC");
  q.Bind(1, user_id);
  Json list = Json::array();
  while (q.Step()) {
    list.push_back({{"user_id", user_id},
                    {"exchange_id", q.Int(0)},
                    {"exchange_name", q.Text(1)},
                    {"exchange_code", q.Text(2)},
                    {"exchange_date", ServiceClock::Format(q.Int(3))}});
  }
  return list;
}

}  // namespace zorbel::server
