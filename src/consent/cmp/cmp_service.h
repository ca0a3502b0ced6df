#pragma once
// The consent platform and its status, for the launch and for the settings
// control that reopens the form.
#include "consent/cmp/i_cmp.h"
#include "consent/cmp/i_cmp_service.h"
#include "consent/cmp/i_cmp_status_checker.h"
#include "kit/routine/scheduler.h"
#include "kit/stream/subject.h"

namespace zorbel {

class CmpService : public ICmpService {
 public:
  // `routines` runs the existing user's form; all three outlive the service.
  CmpService(ICmp& cmp, ICmpStatusChecker& statusChecker, kit::Scheduler& routines);
  ~CmpService() override;

  const kit::Observable<CmpStatus>& OnShowedForExistingUserEvent() const override {
    return _onShowedForExistingUserEvent;
  }
  kit::Task<CmpStatus> Initialize() override;
  void ShowForExistingUser() override;

  // The live service, or null.
  static ICmpService* Controller() { return controller_; }

 private:
  kit::Routine RunForExistingUser();
  ICmp& _cmp;
  ICmpStatusChecker& _statusChecker;
  kit::Scheduler& _routines;
  kit::Subject<CmpStatus> _onShowedForExistingUserEvent;
  inline static ICmpService* controller_ = nullptr;
};

}  // namespace zorbel
