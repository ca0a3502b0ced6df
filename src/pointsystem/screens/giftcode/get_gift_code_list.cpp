/*
 * Turns the callback request for gift codes into an awaited answer and lets the service write the
 * codes into the entity.
 */
#include "pointsystem/screens/giftcode/get_gift_code_list.h"

#include "pointsystem/screens/common/await_answer.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<PsResult> GetGiftCodeList::Drive(kit::CancellationToken token) {
  auto send = [this](qz::ExchangeCodeCallback done) { _request.SendExchangeCode(std::move(done)); };
  auto codes = co_await AwaitAnswer<std::vector<qz::ExchangeCode::ExchangeCodeResult>>(send, token);
  // On cancellation the entity is left as it was.
  if (!codes) co_return PsResult::Cancelled;
  _service.Transfer(*codes, _entity);
  co_return PsResult::Ok;
}

}  // namespace zorbel::screens
