/*
 * Keeps the player id in the key-value store; until one is saved, it reads as an empty string.
 */
#include "pointsystem/ingame/flow/user_repository.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/prefs/player_prefs.h"

namespace zorbel {

std::string UserRepository::GetPlayerId() const { return kit::PlayerPrefs::GetString(kUserIdKey, ""); }

void UserRepository::SavePlayerId(const std::string& playerId) {
  kit::PlayerPrefs::SetString(kUserIdKey, playerId);
  // A failed save is logged, but the caller is not told.
  if (!kit::PlayerPrefs::Save()) kit::log::Error("point system: the player id could not be saved");
}

}  // namespace zorbel
