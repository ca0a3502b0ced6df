#pragma once
// The user entity of the run and the player id kept in the key-value store
// ("UserIdKey", sent back at every registration).
#include <string>

#include "pointsystem/ingame/flow/user_entity.h"

namespace zorbel {

class UserRepository {
 public:
  static constexpr const char* kUserIdKey = "UserIdKey";

  explicit UserRepository(UserEntity& entity) : _entity(entity) {}

  std::string GetPlayerId() const;
  // Stores the id and saves the store, so a kill right after keeps it.
  void SavePlayerId(const std::string& playerId);

  UserEntity& Entity() { return _entity; }
  const UserEntity& Entity() const { return _entity; }

 private:
  UserEntity& _entity;
};

}  // namespace zorbel
