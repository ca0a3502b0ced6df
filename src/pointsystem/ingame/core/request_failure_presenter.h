#pragma once
// Failed point-service requests that wait for the player (the error popup
// shows each one; the loading scene reads them during start-up).
#include "kit/stream/subject.h"
#include "pointsystem/ingame/core/request_failure.h"

namespace zorbel {

class RequestFailurePresenter {
 public:
  void Failed(const RequestFailure& failure) { _failed.OnNext(failure); }
  const kit::Observable<RequestFailure>& ObservableFailed() const { return _failed; }

 private:
  kit::Subject<RequestFailure> _failed;
};

}  // namespace zorbel
