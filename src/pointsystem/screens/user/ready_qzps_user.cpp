/*
 * Turns the callback-style registration request into an awaitable one and copies the answer into
 * the cached user.
 */
#include "pointsystem/screens/user/ready_qzps_user.h"
#include "pointsystem/screens/common/await_answer.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<PsResult> ReadyQzpsUser::Drive(kit::CancellationToken token) {
  auto send = [this](qz::UserRegisterCallback done) { _request.SendUserRegister("", std::move(done)); };
  auto answer = co_await AwaitAnswer<qz::UserRegister::UserRegisterResult>(send, token);
  // Leaving before any write keeps the id and balance of an earlier registration.
  if (!answer) co_return PsResult::Cancelled;
  _entity.Initialize(std::to_string(answer->UserId()));
  _entity.SetPoint(answer->Point());
  co_return PsResult::Ok;
}

}  // namespace zorbel::screens
