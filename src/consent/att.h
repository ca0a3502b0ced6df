#pragma once
// The platform's tracking-permission prompt. This platform requires none.
#include "consent/tools/i_mediation_consent_sdk.h"
#include "kit/routine/task.h"

namespace zorbel {

class IAtt {
 public:
  virtual ~IAtt() = default;
  virtual kit::Task<bool> ShowAtt() = 0;
};

struct AttRequiredChecker {
  static bool AttRequired() { return false; }
};

struct AttStatusChecker {
  enum class Status { Unsupported = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
  static Status GetStatus() { return Status::Unsupported; }
  static bool AttApproved() { return false; }
};

// The prompt over the mediation SDK: starting the SDK shows it where the
// platform has one.
class MediationAtt : public IAtt {
 public:
  explicit MediationAtt(IMediationConsentSdk& sdk) : _sdk(sdk) {}
  kit::Task<bool> ShowAtt() override;

 private:
  IMediationConsentSdk& _sdk;
};

}  // namespace zorbel
