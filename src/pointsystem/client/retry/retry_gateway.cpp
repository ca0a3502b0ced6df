/*
 * Passes a prepared request on to the shared client and waits for it.
 */
#include "pointsystem/client/retry/retry_gateway.h"

#include <utility>

namespace Qz::PointSystem::Retry {

kit::Routine RetryGateway::Send(Shared::PSServerRequestPtr request) {
  auto client = _client;
  co_await client->Request(std::move(request));
}

}  // namespace Qz::PointSystem::Retry
