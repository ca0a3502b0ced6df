/*
 * Maps each gift-code brand to its exchange-info id; Init picks the id set that later Of calls
 * look up.
 */
#include "pointsystem/ingame/exchange/exchange_id.h"

namespace zorbel {

// Replaces the whole map, so ids of the two modes never mix.
void ExchangeId::Init(bool isDevelopment) {
  if (isDevelopment) {
    _exchangeDict = {{ExchangeType::Amazon, 4}, {ExchangeType::PayPay, 5}, {ExchangeType::Rakuten, 6}};
  } else {
    _exchangeDict = {{ExchangeType::Amazon, 2}, {ExchangeType::PayPay, 1}, {ExchangeType::Rakuten, 3}};
  }
}

std::optional<int> ExchangeId::Of(ExchangeType type) const {
  auto it = _exchangeDict.find(type);
  if (it == _exchangeDict.end()) return std::nullopt;
  return it->second;
}

}  // namespace zorbel
