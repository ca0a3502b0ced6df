#pragma once
#include "analytics/sdk/local_attribution_sdk.h"
#include "consent/cmp/i_cmp_status_checker.h"

namespace zorbel {

// Out of scope without a TC string; otherwise the attribution SDK's
// evaluation of the stored TCF data: consent or rejection.
class AttributionCmpStatusChecker : public ICmpStatusChecker {
 public:
  explicit AttributionCmpStatusChecker(LocalAttributionSdk& sdk) : _sdk(sdk) {}
  CmpStatus GetStatus() override;

 private:
  LocalAttributionSdk& _sdk;
};

}  // namespace zorbel
