#pragma once
// Exchange offers, their stock of gift codes and the exchanges made. One
// exchange takes a whole number of units of an offer (point = units x the
// offer's cost, at most kMaxUnits): it checks the balance and the stock, spends
// the points and hands out one code per unit, all in the caller's transaction.
// A refusal (offer closed, stock short, balance short) answers an empty list
// and spends nothing, which is what the game shows as a failed exchange.
#include <cstdint>

#include "server/api_answer.h"

namespace zorbel::server {

class Database;

struct ExchangeCaller {
  std::int64_t app_id = 0;
  std::int64_t user_id = 0;
  std::int64_t now = 0;
};

class ExchangeDesk {
 public:
  static constexpr std::int32_t kMaxUnits = 10;

  explicit ExchangeDesk(Database& db) : db_(db) {}

  Json Offers(const ExchangeCaller& caller) const;
  ApiAnswer Offer(const ExchangeCaller& caller, std::int32_t exchange_info_id) const;
  ApiAnswer Exchange(const ExchangeCaller& caller, std::int32_t exchange_info_id, std::int32_t point);
  // Past exchanges and the codes obtained, newest first.
  Json History(std::int64_t user_id) const;
  Json Codes(std::int64_t user_id) const;

 private:
  std::int64_t Stock(std::int64_t exchange_info_id) const;
  Json HandOutUnit(const ExchangeCaller& caller, std::int64_t offer_id, const std::string& name, std::int32_t cost);

  Database& db_;
};

}  // namespace zorbel::server
