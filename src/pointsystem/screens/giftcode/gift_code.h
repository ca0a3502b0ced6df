#pragma once
// One listed gift code as the view shows it.
#include <string>

namespace zorbel::screens {

struct GiftCode {
  int UserId = 0;
  int ExchangeId = 0;
  std::string ExchangeName;
  std::string ExchangeCode;
  std::string ExchangeDate;
};

}  // namespace zorbel::screens
