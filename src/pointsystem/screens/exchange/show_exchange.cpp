/*
 * Sends the three requests without waiting in between, then presents the items once the last
 * answer is in.
 */
#include "pointsystem/screens/exchange/show_exchange.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "kit/routine/awaitables.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<PsResult> ShowExchange::Drive(kit::CancellationToken token) {
  using Detail = qz::ExchangeInfoDetail::ExchangeInfoDetailResult;
  // Shared with the callbacks, so an answer that comes after a cancelled wait still has a place to
  // be written.
  auto answers = std::make_shared<std::array<std::optional<Detail>, 3>>();
  const std::array<int, 3> ids{_settings.AmazonId(), _settings.RakutenId(), _settings.PaypayId()};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    _request.SendExchangeInfoDetail(ids[i], [answers, i](const Detail& detail) {
      // The first answer for a slot counts; a repeated callback is dropped.
      if (!(*answers)[i]) (*answers)[i] = detail;
    });
  }
  std::function<bool()> allAnswered = [answers] {
    for (const auto& answer : *answers) {
      if (!answer) return false;
    }
    return true;
  };
  if (!co_await kit::WaitUntil(allAnswered, token)) co_return PsResult::Cancelled;
  std::vector<ExchangeInfoDto> dto;
  // Goes by slot, not by arrival, which keeps the order of ids that the view's panels rely on.
  for (const auto& answer : *answers) {
    dto.push_back(ExchangeInfoDto{answer->ExchangeInfoId(), answer->ExchangeInfoName(), answer->GiftFaceValue(),
                                  answer->ExchangeEnable() == 1});
  }
  _presenter.ShowExchange(dto, _user.Point());
  co_return PsResult::Ok;
}

}  // namespace zorbel::screens
