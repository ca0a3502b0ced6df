/*
 * Puts four trigger components on one scene object and hands each its inputs as functions and
 * event sources, so that the triggers need not know the advert or point classes. A source takes a
 * handler and returns the subscription; it is null when the service behind it is absent. Some
 * settings are copied while the scene is built, others are looked up when a trigger asks.
 */
#include "app/analytics_triggers.h"

#include "ads/mediation/mediation_manager.h"
#include "analytics/analytics_event_trigger.h"
#include "analytics/cpe_event_trigger.h"
#include "analytics/review_request_trigger.h"
#include "app/consent_runtime.h"
#include "app/notification/check_local_push_authorize_view.h"
#include "app/point_system_host.h"
#include "app/review/review_requester.h"
#include "kit/scene/game_object.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

// The ad layer's shown-advert streams as trigger sources; null without adverts.
EventSource<bool> ShownSource(MediationManager* mediation,
                              const kit::Observable<AdAnalyticsEventArg>& (MediationManager::*stream)() const) {
  if (!mediation) return nullptr;
  // Holds the bare mediation pointer, which must therefore outlive the triggers. The event's
  // details are dropped: a handler only learns that one more advert was shown.
  return [mediation, stream](std::function<void(const bool&)> handler) {
    return (mediation->*stream)().Subscribe([handler](const AdAnalyticsEventArg&) { handler(true); });
  };
}

EventSource<int> BalanceSource() {
  PointSystemHost* host = PointSystemHost::Find();
  if (!host) return nullptr;
  // The balance known now, then every change: a balance reached before this
  // scene (at registration in "Load") counts too.
  return [host](std::function<void(const int&)> handler) {
    // Subscribing comes before handing over the present balance, so no change can slip in between.
    // The handler thus runs once before its caller holds the subscription, and must cope with
    // that.
    kit::Subscription subscription = host->Installer().UserData().ObservableChangedPoint().Subscribe(handler);
    handler(host->Installer().User().GetUserPoint());
    return subscription;
  };
}

}  // namespace

void BuildAnalyticsTriggers(kit::Scene& scene, AnalyticsManager& analytics, const ConfigManager* config,
                            MediationManager* mediation) {
  kit::GameObject* obj = scene.CreateObject("AnalyticsTriggers");
  const auto interstitial = ShownSource(mediation, &MediationManager::ObservableOnShowInterstitial);
  const auto rewarded = ShownSource(mediation, &MediationManager::ObservableOnShowRewarded);

  // The test name is read through config at the moment it is asked for, so the settings object
  // must live as long as this trigger.
  obj->AddComponent<AnalyticsEventTrigger>(
      AnalyticsEventTrigger::Deps{analytics, BuildSettings::Current().version, interstitial,
                                  [config] { return config ? config->GetTestName() : std::string(); },
                                  [] {
                                    // Started on the run's consent object: it outlives this scene.
                                    if (ConsentRuntime* consent = ConsentRuntime::Find())
                                      consent->gameObject().Routines().Start(consent->Consent().LazyInitialize());
                                  }});
  // Both count lists are taken here, once; later changes to the settings do not reach this
  // trigger. Without settings they are empty.
  obj->AddComponent<CpeEventTrigger>(CpeEventTrigger::Deps{analytics, interstitial, rewarded,
                                                           config ? config->GetCpeInsteCounts() : std::vector<int>{},
                                                           config ? config->GetCpeRewardCounts() : std::vector<int>{}});
  // Both triggers below share this source, but each subscription gets its own call with the
  // balance of that moment.
  const auto balance = BalanceSource();
  obj->AddComponent<ReviewRequestTrigger>(ReviewRequestTrigger::Deps{
      balance, [config] { return config ? config->GetReviewPoint() : 3; }, ReviewRequester::RequestReview});
  obj->AddComponent<CheckLocalPushAuthorizeView>(
      CheckLocalPushAuthorizeView::Deps{balance, [config] { return config ? config->GetLocalPushStartPoint() : 4; },
                                        [config] { return config ? config->GetShowPushPopup() : true; }});
}

}  // namespace zorbel
