#pragma once
// The consent side of the run, kept across scene loads: the four tracking
// tools, the consent decision, the consent platform over the mediation SDK,
// the prompt and the launcher. Later answers of the consent platform and the
// settings controls reach them for the rest of the run.
#include <memory>

#include "app/mediation_consent_bridge.h"
#include "consent/att.h"
#include "consent/cmp/attribution_cmp_status_checker.h"
#include "consent/cmp/cmp_service.h"
#include "consent/cmp/mediation_cmp.h"
#include "consent/launcher.h"
#include "consent/privacy_tracking_consent.h"
#include "consent/tools/analytics_privacy_tracking_tool.h"
#include "consent/tools/attribution_privacy_tracking_tool.h"
#include "consent/tools/mediation_privacy_tracking_tool.h"
#include "consent/tools/social_privacy_tracking_tool.h"
#include "kit/scene/component.h"

namespace zorbel {

class AnalyticsServices;
class RunServices;

class ConsentRuntime : public kit::Component {
 public:
  // The object the run's consent lives on (made by RunServices).
  static constexpr const char* kObjectName = "ConsentRuntime";

  // `services` start the adverts when the consent step asks for the SDK.
  ConsentRuntime(AnalyticsServices& analytics, RunServices& services);

  // The run's consent; null before the run's services are made and after they end.
  static ConsentRuntime* Find();

  void Awake() override;
  Launcher& GetLauncher() { return *_launcher; }
  PrivacyTrackingConsent& Consent() { return *_consent; }
  MediationConsentBridge& Mediation() { return _mediation; }

 private:
  MediationConsentBridge _mediation;
  SocialPrivacyTrackingTool _social;
  AnalyticsPrivacyTrackingTool _analyticsTool;
  MediationPrivacyTrackingTool _mediationTool;
  AttributionPrivacyTrackingTool _attribution;
  MediationAtt _att;
  MediationCmp _cmp;
  AttributionCmpStatusChecker _statusChecker;
  std::unique_ptr<PrivacyTrackingConsent> _consent;
  std::unique_ptr<CmpService> _cmpService;
  std::unique_ptr<Launcher> _launcher;
};

}  // namespace zorbel
