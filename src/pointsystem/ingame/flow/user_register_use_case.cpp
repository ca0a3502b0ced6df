/*
 * Sends one registration with the stored player id and waits for its answer or a cancel; Apply is
 * the result handler of that same call.
 */
#include "pointsystem/ingame/flow/user_register_use_case.h"

namespace zorbel {

using Qz::PointSystem::UserRegister::UserRegisterResult;

kit::Task<bool> UserRegisterUseCase::Drive(kit::CancellationToken cancel) {
  _loading.LoadStart();
  CallPtr call = NewCall();
  _request.SendUserRegister(_users.GetPlayerId(),
                            OnResult<UserRegisterResult>(call, [this](const UserRegisterResult& r) { Apply(r); }));
  Watch(call, FailurePolicy::Resendable());
  co_return co_await WaitFor(call, std::move(cancel));
}

void UserRegisterUseCase::Apply(const UserRegisterResult& result) {
  // The entity is filled before the balance is published, so a listener reading it finds the new
  // values.
  _users.Entity().SetUserId(std::to_string(result.user_id));
  _users.Entity().SetPoint(result.point);
  _userData.ChangedPoint(result.point);
  _users.SavePlayerId(result.player_id);
  _loading.Complete();
  _userData.CompleteInitialize();
}

}  // namespace zorbel
