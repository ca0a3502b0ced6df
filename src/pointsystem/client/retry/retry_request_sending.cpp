/*
 * Hands a prepared request to the retry gateway and builds that pair on a client.
 */
#include "pointsystem/client/retry/retry_request_sending.h"

#include <utility>

namespace Qz::PointSystem::Retry {

kit::Routine RetryRequestSending::Drive(Shared::PSServerRequestPtr request) const {
  // Keeps the gateway alive during the wait.
  auto gateway = _gateway;
  co_await gateway->Send(std::move(request));
}

std::shared_ptr<RetryRequestSending> RetryMaker::Make() const {
  return std::make_shared<RetryRequestSending>(std::make_shared<RetryGateway>(_client));
}

}  // namespace Qz::PointSystem::Retry
