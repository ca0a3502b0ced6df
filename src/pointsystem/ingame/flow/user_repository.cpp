#include "pointsystem/ingame/flow/user_repository.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/prefs/player_prefs.h"
#include "pointsystem/client/facade/client_token_domain.h"

namespace zorbel {

// A stored id the service would refuse (too long) would refuse every
// registration with it: it is sent as "" instead, and the service gives a
// new one, which the registration then stores.
std::string UserRepository::GetPlayerId() const {
  std::string stored = kit::PlayerPrefs::GetString(kUserIdKey, "");
  if (stored.size() <= Qz::PointSystem::ClientTokenDomain::kMaxBytes) return stored;
  kit::log::Warning("point system: the stored player id is %zu bytes, longer than the service takes; not sent",
                    stored.size());
  return "";
}

void UserRepository::SavePlayerId(const std::string& playerId) {
  kit::PlayerPrefs::SetString(kUserIdKey, playerId);
  // A failed save is logged, but the caller is not told.
  if (!kit::PlayerPrefs::Save()) kit::log::Error("point system: the player id could not be saved");
}

}  // namespace zorbel
