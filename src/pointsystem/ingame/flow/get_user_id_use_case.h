/*
 * Reads the user id from a UserEntity it only references, so the entity must outlive it.
 */
#pragma once
#include <string>

#include "pointsystem/ingame/flow/user_entity.h"

namespace zorbel {

class GetUserIdUseCase {
 public:
  explicit GetUserIdUseCase(const UserEntity& entity) : _entity(entity) {}
  std::string Execute() const { return _entity.UserId(); }

 private:
  const UserEntity& _entity;
};

}  // namespace zorbel
