/*
 * Reads the balance from the referenced UserEntity at each call and keeps no copy.
 */
#pragma once
#include "pointsystem/ingame/flow/user_entity.h"

namespace zorbel {

class GetUserPointUseCase {
 public:
  explicit GetUserPointUseCase(const UserEntity& entity) : _entity(entity) {}
  int Execute() const { return _entity.Point(); }

 private:
  const UserEntity& _entity;
};

}  // namespace zorbel
