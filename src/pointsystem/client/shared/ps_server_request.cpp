/*
 * Prepares an exchange in two steps: construction sets its content, and callbacks follow because
 * the gateway's success handler holds a weak pointer to the existing request.
 */
#include "pointsystem/client/shared/ps_server_request.h"

namespace Qz::PointSystem::Shared {

PSServerRequest::PSServerRequest(std::string methodType, HeaderInfo headerInfo, std::string url, std::string body)
    : _methodType(std::move(methodType)),
      _headerInfo(std::move(headerInfo)),
      _url(std::move(url)),
      _body(std::move(body)) {}

// Replaces both handlers together; an empty one leaves its outcome unreported, since the server
// client tests it before calling.
void PSServerRequest::SetCallbacks(SuccessHandler successCallback, ErrorHandler errorCallback) {
  _successCallback = std::move(successCallback);
  _errorCallback = std::move(errorCallback);
}

}  // namespace Qz::PointSystem::Shared
