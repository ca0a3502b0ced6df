#pragma once
// Service-level failures: the envelope's non-zero error_code.
#include <cstdint>

#include "pointsystem/client/shared/ps_server_request.h"

namespace Qz::PointSystem::Shared {

// The envelope's error_code as received. Codes other than the named ones are
// carried through unchanged as unnamed values.
enum class PointSystemErrorCode : std::int32_t {
  RequestError = 11,
  NotFoundData = 22,
};

class PointSystemError {
 public:
  explicit PointSystemError(PointSystemErrorCode errorCode, PSServerRequestPtr request = nullptr)
      : _errorCode(errorCode), _request(std::move(request)) {}
  PointSystemErrorCode ErrorCode() const { return _errorCode; }
  // The request the service refused, so its sender can recognise the answer
  // as its own; none when it is not known.
  const PSServerRequestPtr& Request() const { return _request; }

 private:
  PointSystemErrorCode _errorCode;
  PSServerRequestPtr _request;
};

}  // namespace Qz::PointSystem::Shared
