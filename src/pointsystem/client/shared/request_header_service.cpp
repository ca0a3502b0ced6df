/*
 * Builds a new one-entry header list on each call, so a caller can change its copy without
 * affecting other requests.
 */
#include "pointsystem/client/shared/request_header_service.h"

#include "pointsystem/client/shared/request_consts.h"

namespace Qz::PointSystem::Shared {

HeaderInfo DefaultRequestHeaderService::CreateHeader() const {
  return {{std::string(RequestHeaderKeys::ContentType), std::string(RequestHeaderValues::ApplicationJson)}};
}

// Enciphered text need not parse as JSON, so it is labelled as plain text.
HeaderInfo CipherRequestHeaderService::CreateHeader() const {
  return {{std::string(RequestHeaderKeys::ContentType), std::string(RequestHeaderValues::TextPlain)}};
}

}  // namespace Qz::PointSystem::Shared
