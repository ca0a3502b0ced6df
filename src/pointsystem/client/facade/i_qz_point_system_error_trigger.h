#pragma once
// The two failure events of the client. Every request ends in exactly one of:
// its caller's callback, OnRequestError or OnPointSystemError; a caller that
// waits for its callback watches both events too. A subscription ends with
// its kit::Subscription handle.
#include "kit/stream/observable.h"
#include "pointsystem/client/shared/point_system_error.h"
#include "pointsystem/client/shared/ps_request_error.h"

namespace Qz::PointSystem {

class IQzPointSystemErrorTrigger {
 public:
  virtual ~IQzPointSystemErrorTrigger() = default;
  // Transport failures, HTTP statuses of 400 or above, unusable answers.
  virtual const kit::Observable<Shared::PSRequestError>& OnRequestError() const = 0;
  // The envelope's non-zero error_code.
  virtual const kit::Observable<Shared::PointSystemError>& OnPointSystemError() const = 0;
};

}  // namespace Qz::PointSystem
