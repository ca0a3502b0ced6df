#pragma once
// Sends prepared requests to the service.
#include "kit/routine/task.h"
#include "pointsystem/client/shared/ps_server_request.h"

namespace Qz::PointSystem::Shared {

class IServerClient {
 public:
  virtual ~IServerClient() = default;
  // One exchange for the request, ending in exactly one of its two callbacks.
  // The routine keeps the request alive while it runs.
  virtual kit::Routine Request(PSServerRequestPtr request) = 0;
};

}  // namespace Qz::PointSystem::Shared
