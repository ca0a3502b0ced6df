#pragma once
// A transport-level failure: no answer, or an HTTP status of 400 or above (and
// an answer whose text is not a usable envelope). Keeps the request so that it
// can be sent again.
#include <cstdint>
#include <string>

#include "pointsystem/client/shared/ps_server_request.h"

namespace Qz::PointSystem::Shared {

class PSRequestError {
 public:
  // No HTTP status: the exchange got no response at all.
  static constexpr std::int32_t kNoResponse = 0;

  // The code is stored narrowed to 32 bits.
  PSRequestError(PSServerRequestPtr request, std::string errorMessage, std::int64_t errorCode);

  const PSServerRequestPtr& Request() const { return _request; }
  const std::string& ErrorMessage() const { return _errorMessage; }
  std::int32_t ErrorCode() const { return _errorCode; }

 private:
  PSServerRequestPtr _request;
  std::string _errorMessage;
  std::int32_t _errorCode;
};

}  // namespace Qz::PointSystem::Shared
