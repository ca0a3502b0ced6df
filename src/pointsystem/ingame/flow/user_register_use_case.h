#pragma once
// Registers the player (sending the stored player id) and takes the user id
// and balance from the answer; publishes the balance and the end of registration.
#include "pointsystem/ingame/core/point_system_use_case.h"
#include "pointsystem/ingame/core/user_data_presenter.h"
#include "pointsystem/ingame/flow/user_repository.h"

namespace zorbel {

class UserRegisterUseCase : public PointSystemUseCase {
 public:
  UserRegisterUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                      UserDataPresenter& userData, UserRepository& users)
      : PointSystemUseCase(client, loading, failures), _userData(userData), _users(users) {}

  // True when the answer arrived, false when cancelled first.
  kit::Task<bool> Drive(kit::CancellationToken cancel);

 private:
  void Apply(const Qz::PointSystem::UserRegister::UserRegisterResult& result);
  UserDataPresenter& _userData;
  UserRepository& _users;
};

}  // namespace zorbel
