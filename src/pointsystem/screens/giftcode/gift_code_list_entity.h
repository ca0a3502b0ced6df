/*
 * Carries the gift codes from the first transfer of GiftCodeListService to the second.
 */
#pragma once
#include <vector>

#include "pointsystem/screens/giftcode/gift_code_entity.h"

namespace zorbel::screens {

struct GiftCodeListEntity {
  std::vector<GiftCodeEntity> GiftCodeList;
};

}  // namespace zorbel::screens
