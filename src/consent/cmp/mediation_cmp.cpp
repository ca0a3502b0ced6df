/*
 * Wraps the SDK's start-up and its callback-driven consent form as awaitable tasks, polling every
 * 0.1 s for the end.
 */
#include "consent/cmp/mediation_cmp.h"

#include <memory>

#include "kit/routine/awaitables.h"

namespace zorbel {

kit::Task<> MediationCmp::ShowCmp() {
  if (_sdk.IsInitialized()) co_return;
  _sdk.StartInitialization();
  while (!_sdk.IsInitialized()) co_await kit::WaitRealSeconds(0.1);
}

kit::Task<> MediationCmp::ShowForExistingUser() {
  // The callback shares ownership of the flag, so it can still write to it after the task is gone.
  auto closed = std::make_shared<bool>(false);
  _sdk.ShowConsentFlowForExistingUser([closed] { *closed = true; });
  while (!*closed) co_await kit::WaitRealSeconds(0.1);
}

}  // namespace zorbel
