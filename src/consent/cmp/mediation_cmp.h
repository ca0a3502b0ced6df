#pragma once
#include "consent/cmp/i_cmp.h"
#include "consent/tools/i_mediation_consent_sdk.h"

namespace zorbel {

// The CMP of the ad mediation SDK: its flow runs during the SDK's start-up.
class MediationCmp : public ICmp {
 public:
  explicit MediationCmp(IMediationConsentSdk& sdk) : _sdk(sdk) {}
  kit::Task<> ShowCmp() override;
  kit::Task<> ShowForExistingUser() override;

 private:
  IMediationConsentSdk& _sdk;
};

}  // namespace zorbel
