/*
 * Runs the consent form, then asks the status checker for the outcome, which Initialize returns
 * and the existing user's path publishes as an event. The order matters: a status read before the
 * form ends would miss the choice made in it.
 */
#include "consent/cmp/cmp_service.h"

namespace zorbel {

CmpService::CmpService(ICmp& cmp, ICmpStatusChecker& statusChecker, kit::Scheduler& routines)
    : _cmp(cmp), _statusChecker(statusChecker), _routines(routines) {
  controller_ = this;
}

CmpService::~CmpService() {
  // A service made later may hold the slot by now; it must stay registered.
  if (controller_ == this) controller_ = nullptr;
}

kit::Task<CmpStatus> CmpService::Initialize() {
  co_await _cmp.ShowCmp();
  co_return _statusChecker.GetStatus();
}

void CmpService::ShowForExistingUser() { _routines.Start(RunForExistingUser()); }

kit::Routine CmpService::RunForExistingUser() {
  co_await _cmp.ShowForExistingUser();
  _onShowedForExistingUserEvent.OnNext(_statusChecker.GetStatus());
}

}  // namespace zorbel
