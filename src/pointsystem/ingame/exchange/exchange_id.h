#pragma once
// The point service's exchange-info id of each brand, by build mode. Built by
// Init at point-system start-up and read on every exchange.
#include <map>
#include <optional>

#include "pointsystem/ingame/exchange/exchange_type.h"

namespace zorbel {

class ExchangeId {
 public:
  void Init(bool isDevelopment);
  // nullopt before Init.
  std::optional<int> Of(ExchangeType type) const;
  const std::map<ExchangeType, int>& ExchangeDict() const { return _exchangeDict; }

 private:
  std::map<ExchangeType, int> _exchangeDict;
};

}  // namespace zorbel
