/*
 * Requests the codes, runs them through both transfers and presents the outcome.
 */
#include "pointsystem/screens/giftcode/show_gift_code_list.h"

#include "pointsystem/screens/common/await_answer.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<PsResult> ShowGiftCodeList::Drive(kit::CancellationToken token) {
  GiftCodeListEntity entity;
  // Adapts the request to the form AwaitAnswer takes: a function that receives the completion
  // callback.
  auto send = [this](qz::ExchangeCodeCallback done) { _request.SendExchangeCode(std::move(done)); };
  auto codes = co_await AwaitAnswer<std::vector<qz::ExchangeCode::ExchangeCodeResult>>(send, token);
  // An empty result means the wait was cancelled; the view is then left untouched.
  if (!codes) co_return PsResult::Cancelled;
  _service.Transfer(*codes, entity);
  GiftCodeListViewDto dto;
  _service.Transfer(entity, dto);
  _presenter.Show(dto);
  co_return PsResult::Ok;
}

}  // namespace zorbel::screens
