/*
 * Asks the attribution SDK only when a TC string is stored; its opt-in answer then selects consent
 * or rejection.
 */
#include "consent/cmp/attribution_cmp_status_checker.h"

#include "consent/cmp/cmp_native_prefs.h"

namespace zorbel {

CmpStatus AttributionCmpStatusChecker::GetStatus() {
  if (!CmpNativePrefs::HasTCString()) return CmpStatus::OutOfScope;
  return _sdk.OptInOutUsingCmp() ? CmpStatus::Consent : CmpStatus::Rejection;
}

}  // namespace zorbel
