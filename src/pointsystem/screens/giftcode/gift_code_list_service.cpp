/*
 * Turns exchange results into a reversed entity list, then that list into the rows to show,
 * dropping codes whose date is unreadable or too old.
 */
#include "pointsystem/screens/giftcode/gift_code_list_service.h"

#include "kit/log/log.h"
#include "pointsystem/screens/common/ps_date_time.h"

namespace zorbel::screens {

void GiftCodeListService::Transfer(const std::vector<Qz::PointSystem::ExchangeCode::ExchangeCodeResult>& from,
                                   GiftCodeListEntity& to) const {
  to.GiftCodeList.assign(from.size(), GiftCodeEntity{});
  for (std::size_t i = 0; i < from.size(); ++i) {
    const auto& r = from[i];
    // With three results, i = 0 lands in slot 2 and i = 2 in slot 0; the list was sized beforehand
    // so slots can be filled from the back.
    to.GiftCodeList[from.size() - 1 - i] =
        GiftCodeEntity{r.UserId(), r.ExchangeId(), r.ExchangeName(), r.ExchangeCode(), r.ExchangeDate()};
  }
}

void GiftCodeListService::Transfer(const GiftCodeListEntity& from, GiftCodeListViewDto& to) const {
  const IPsClock::TimePoint now = _clock.Now();
  to.GiftCodeList.clear();
  for (const GiftCodeEntity& e : from.GiftCodeList) {
    auto date = PsDateTime::Parse(e.ExchangeDate);
    if (!date) {
      kit::log::Warning("point screens: gift code %d has no readable date \"%s\"", e.ExchangeId,
                        kit::log::Excerpt(e.ExchangeDate, 60).c_str());
      continue;
    }
    // The bound is strict: a code dated exactly kListedDays ago is already left out.
    if (now < PsDateTime::AddDays(*date, kListedDays)) {
      to.GiftCodeList.push_back(GiftCode{e.UserId, e.ExchangeId, e.ExchangeName, e.ExchangeCode, e.ExchangeDate});
    }
  }
}

}  // namespace zorbel::screens
