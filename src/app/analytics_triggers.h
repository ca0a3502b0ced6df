#pragma once
// The report triggers of the "Main" scene: the launch's events and
// sub-version (AnalyticsEventTrigger), the advert milestones
// (CpeEventTrigger), the review request (ReviewRequestTrigger) and the
// notification pre-prompt's watcher (CheckLocalPushAuthorizeView).
#include "kit/scene/scene.h"

namespace zorbel {

class AnalyticsManager;
class ConfigManager;
class MediationManager;

// `config` null: the settings' defaults; `mediation` (the run's advert
// mediation) null: no advert milestones.
void BuildAnalyticsTriggers(kit::Scene& scene, AnalyticsManager& analytics, const ConfigManager* config,
                            MediationManager* mediation);

}  // namespace zorbel
