/*
 * Starts the mediation SDK, polls it every 0.1 s until it is initialized, then returns the
 * platform's fixed approval answer.
 */
#include "consent/att.h"

#include "kit/routine/awaitables.h"

namespace zorbel {

kit::Task<bool> MediationAtt::ShowAtt() {
  _sdk.StartInitialization();
  while (!_sdk.IsInitialized()) co_await kit::WaitRealSeconds(0.1);
  co_return AttStatusChecker::AttApproved();
}

}  // namespace zorbel
