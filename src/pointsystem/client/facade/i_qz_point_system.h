#pragma once
#include "pointsystem/client/shared/ps_server_request.h"

namespace Qz::PointSystem {

class IQzPointSystem {
 public:
  virtual ~IQzPointSystem() = default;
  // Chooses the development or production settings and builds the senders.
  // Must run before any request; may run again (running requests keep what
  // they started with).
  virtual void Initialize(bool isDevelopmentMode) = 0;
  virtual bool HasUserClientToken() const = 0;
  // Sends a request taken from a PSRequestError again; its outcome reaches the
  // handlers of the first send.
  virtual void Retry(Shared::PSServerRequestPtr request) = 0;
  // The request prepared by the latest send operation (none when it sent
  // nothing). Read right after a send, it names that call's request, which
  // both error events carry: a caller recognises its own failures by it.
  virtual Shared::PSServerRequestPtr LastRequest() const = 0;
};

}  // namespace Qz::PointSystem
