/*
 * Keeps failure handlers by request and hands them out at most once. Both Settle forms remove the
 * claim through Take before they run its handler, so a handler may claim or release requests
 * without disturbing the list.
 */
#include "pointsystem/screens/common/claimed_requests.h"

#include <algorithm>

namespace zorbel::screens {

namespace shared = Qz::PointSystem::Shared;

void ClaimedRequests::Claim(const shared::PSServerRequestPtr& request, Handlers handlers) {
  if (!request) return;
  // A second claim of a request replaces the first.
  Release(request);
  _claims.emplace_back(request, std::move(handlers));
}

void ClaimedRequests::Release(const shared::PSServerRequestPtr& request) { Take(request); }

std::optional<ClaimedRequests::Handlers> ClaimedRequests::Take(const shared::PSServerRequestPtr& request) {
  // Claims of requests nobody holds any more go as well.
  std::erase_if(_claims, [](const auto& claim) { return claim.first.expired(); });
  if (!request) return std::nullopt;
  auto it = std::find_if(_claims.begin(), _claims.end(),
                         [&](const auto& claim) { return claim.first.lock() == request; });
  if (it == _claims.end()) return std::nullopt;
  // Moved out first, because the erase destroys the entry.
  Handlers handlers = std::move(it->second);
  _claims.erase(it);
  return handlers;
}

bool ClaimedRequests::Settle(const shared::PSRequestError& error) {
  std::optional<Handlers> handlers = Take(error.Request());
  if (!handlers) return false;
  if (handlers->lost) handlers->lost(error);
  // Settled even when `lost` is empty.
  return true;
}

bool ClaimedRequests::Settle(const shared::PointSystemError& error) {
  std::optional<Handlers> handlers = Take(error.Request());
  if (!handlers) return false;
  // A missing `refused` counts as having taken the refusal.
  return !handlers->refused || handlers->refused(error.ErrorCode());
}

}  // namespace zorbel::screens
