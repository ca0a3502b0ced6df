#pragma once
// Builds an endpoint's sender over the shared server client.
#include <memory>
#include <utility>

#include "pointsystem/client/shared/ps_generic_gateway.h"
#include "pointsystem/client/shared/ps_request_translator.h"
#include "pointsystem/client/shared/ps_result_translator.h"
#include "pointsystem/client/shared/server_client.h"

namespace Qz::PointSystem::Shared {

template <class Sender>
class EndpointMaker {
 public:
  explicit EndpointMaker(std::shared_ptr<IServerClient> client) : _client(std::move(client)) {}

  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<Sender> Make() const {
    using Request = typename Sender::Request;
    using Result = typename Sender::Result;
    return std::make_shared<Sender>(std::make_shared<PSGenericGateway<Request, Result>>(
        _client, std::make_shared<PSRequestTranslator<Request>>(), std::make_shared<PSResultTranslator<Result>>()));
  }

 private:
  std::shared_ptr<IServerClient> _client;
};

}  // namespace Qz::PointSystem::Shared
