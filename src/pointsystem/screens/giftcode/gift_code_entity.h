/*
 * Holds one gift code as taken from a server result, with the date still as text.
 */
#pragma once
#include <string>

namespace zorbel::screens {

struct GiftCodeEntity {
  int UserId = 0;
  int ExchangeId = 0;
  std::string ExchangeName;
  std::string ExchangeCode;
  std::string ExchangeDate;
};

}  // namespace zorbel::screens
