/*
 * Answers queries for the user id and the point balance by running one use case for each at every
 * call, keeping no copy of its own.
 */
#pragma once
#include "pointsystem/ingame/flow/get_user_id_use_case.h"
#include "pointsystem/ingame/flow/get_user_point_use_case.h"
#include "pointsystem/ingame/flow/i_user_controller.h"

namespace zorbel {

class UserController : public IUserController {
 public:
  // Both use cases are held by reference and must outlive the controller.
  UserController(const GetUserIdUseCase& userId, const GetUserPointUseCase& userPoint)
      : _userId(userId), _userPoint(userPoint) {}
  std::string GetUserId() const override { return _userId.Execute(); }
  int GetUserPoint() const override { return _userPoint.Execute(); }

 private:
  const GetUserIdUseCase& _userId;
  const GetUserPointUseCase& _userPoint;
};

}  // namespace zorbel
