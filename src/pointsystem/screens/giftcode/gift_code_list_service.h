#pragma once
// The gift-code list's two transfers: server results to the entity, newest
// first (the service answers oldest first), and the entity to the view
// record, keeping the codes of the last 30 days.
#include <vector>

#include "pointsystem/client/exchange/exchange_code.h"
#include "pointsystem/screens/common/ps_clock.h"
#include "pointsystem/screens/giftcode/gift_code_list_entity.h"
#include "pointsystem/screens/giftcode/gift_code_list_view_dto.h"

namespace zorbel::screens {

class GiftCodeListService {
 public:
  static constexpr int kListedDays = 30;
  explicit GiftCodeListService(const IPsClock& clock) : _clock(clock) {}
  void Transfer(const std::vector<Qz::PointSystem::ExchangeCode::ExchangeCodeResult>& from,
                GiftCodeListEntity& to) const;
  // A code whose date cannot be read is left out (logged).
  void Transfer(const GiftCodeListEntity& from, GiftCodeListViewDto& to) const;

 private:
  const IPsClock& _clock;
};

}  // namespace zorbel::screens
