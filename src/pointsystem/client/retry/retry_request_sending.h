#pragma once
// The re-send use case. It has no counter, delay or limit: whether and when to
// send again is the caller's decision.
#include <memory>

#include "pointsystem/client/retry/retry_gateway.h"

namespace Qz::PointSystem::Retry {

class RetryRequestSending {
 public:
  explicit RetryRequestSending(std::shared_ptr<IRetryGateway> gateway) : _gateway(std::move(gateway)) {}
  kit::Routine Drive(Shared::PSServerRequestPtr request) const;

 private:
  std::shared_ptr<IRetryGateway> _gateway;
};

class RetryMaker {
 public:
  explicit RetryMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A re-send use case over a new RetryGateway on the client.
  std::shared_ptr<RetryRequestSending> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::Retry
