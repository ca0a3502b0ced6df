#pragma once
#include "consent/cmp/cmp_status.h"
#include "kit/routine/task.h"
#include "kit/stream/observable.h"

namespace zorbel {

class ICmpService {
 public:
  virtual ~ICmpService() = default;
  // The status after an existing user's form closed.
  virtual const kit::Observable<CmpStatus>& OnShowedForExistingUserEvent() const = 0;
  virtual kit::Task<CmpStatus> Initialize() = 0;
  virtual void ShowForExistingUser() = 0;
};

}  // namespace zorbel
