#pragma once
// Sends an already prepared request once more, through the shared client.
#include <memory>

#include "kit/routine/task.h"
#include "pointsystem/client/shared/server_client.h"

namespace Qz::PointSystem::Retry {

class IRetryGateway {
 public:
  virtual ~IRetryGateway() = default;
  virtual kit::Routine Send(Shared::PSServerRequestPtr request) = 0;
};

class RetryGateway : public IRetryGateway {
 public:
  explicit RetryGateway(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // Same URL, headers, body and callbacks as the first send: the outcome
  // reaches the handlers attached back then.
  kit::Routine Send(Shared::PSServerRequestPtr request) override;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::Retry
