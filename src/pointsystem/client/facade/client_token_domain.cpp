/*
 * Makes, stores and reloads the client token through a domain object layered over a
 * preferences-backed repository.
 */
#include "pointsystem/client/facade/client_token_domain.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/prefs/player_prefs.h"
#include "kit/util/uuid.h"

namespace Qz::PointSystem {

void ClientTokenRepository::Save(const std::string& clientToken) {
  kit::PlayerPrefs::SetString(kKey, clientToken);
  // A failed commit is only logged; the caller gets no sign of it.
  if (!kit::PlayerPrefs::Save()) kit::log::Error("client token: the key-value store could not be saved");
}

std::string ClientTokenRepository::Load() const { return kit::PlayerPrefs::GetString(kKey, ""); }

std::string ClientTokenDomain::Create() const { return kit::NewUuid(); }

std::string ClientTokenDomain::Load() const {
  std::string stored = _repository->Load();
  // An empty token passes without a warning, as nothing is stored on a first start. 128 bytes
  // still pass, 129 do not.
  if (stored.empty() || IsSendable(stored)) return stored;
  // Never the token itself: it is the player's credential.
  kit::log::Warning("client token: the stored token is %zu bytes, longer than the service takes (%zu); "
                    "the next registration makes a new one",
                    stored.size(), kMaxBytes);
  // The stored value stays, so each Load warns until a Save replaces it.
  return "";
}

std::shared_ptr<ClientTokenDomain> ClientTokenMaker::Make() const {
  return std::make_shared<ClientTokenDomain>(std::make_shared<ClientTokenRepository>());
}

}  // namespace Qz::PointSystem
