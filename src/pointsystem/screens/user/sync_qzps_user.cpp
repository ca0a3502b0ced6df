/*
 * Adapts the callback-based user information request to a coroutine, so the balance is written
 * only once an answer is there.
 */
#include "pointsystem/screens/user/sync_qzps_user.h"
#include "pointsystem/screens/common/await_answer.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<PsResult> SyncQzpsUser::Drive(kit::CancellationToken token) {
  auto send = [this](qz::UserInfoCallback done) { _request.SendUserInfo(std::move(done)); };
  auto answer = co_await AwaitAnswer<qz::UserInfo::UserInfoResult>(send, token);
  // The last known balance stays in place.
  if (!answer) co_return PsResult::Cancelled;
  _entity.SetPoint(answer->Point());
  co_return PsResult::Ok;
}

}  // namespace zorbel::screens
