/*
 * Declares the tracking-consent contract: callers opt in or out, observers hear of either through
 * two streams, and asynchronous initialization is a separate step.
 */
#pragma once
#include "kit/routine/task.h"
#include "kit/stream/observable.h"

namespace zorbel {

class IPrivacyTrackingConsent {
 public:
  virtual ~IPrivacyTrackingConsent() = default;
  virtual const kit::Observable<kit::Unit>& OnOptInEvent() const = 0;
  virtual const kit::Observable<kit::Unit>& OnOptOutEvent() const = 0;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
  virtual kit::Task<> LazyInitialize() = 0;
};

}  // namespace zorbel
