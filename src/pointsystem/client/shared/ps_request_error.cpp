/*
 * Stores what an error handler needs to report a failed exchange and send the same request again.
 */
#include "pointsystem/client/shared/ps_request_error.h"

#include <utility>

namespace Qz::PointSystem::Shared {

// The request may be null, as when the gateway's weak pointer has expired.
PSRequestError::PSRequestError(PSServerRequestPtr request, std::string errorMessage, std::int64_t errorCode)
    : _request(std::move(request)),
      _errorMessage(std::move(errorMessage)),
      _errorCode(static_cast<std::int32_t>(errorCode)) {}

}  // namespace Qz::PointSystem::Shared
