/*
 * Carries the gift codes that passed the date filter to the presenter and the view.
 */
#pragma once
#include <vector>

#include "pointsystem/screens/giftcode/gift_code.h"

namespace zorbel::screens {

struct GiftCodeListViewDto {
  std::vector<GiftCode> GiftCodeList;
};

}  // namespace zorbel::screens
