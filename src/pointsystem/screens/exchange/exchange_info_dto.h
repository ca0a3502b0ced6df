/*
 * Plain data of one exchange item, which starts out unnamed and not exchangeable.
 */
#pragma once
#include <string>

namespace zorbel::screens {

struct ExchangeInfoDto {
  int ExchangeInfoId = 0;
  std::string ExchangeInfoName;
  int GiftFaceValue = 0;
  bool ExchangeEnable = false;
};

}  // namespace zorbel::screens
