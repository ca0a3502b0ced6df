/*
 * Gathers a snapshot of the advertising services for the automation state, read at the moment of
 * the call. What is on screen comes from the local SDK, while the other values come from the
 * managers, the popup counters and the main clock. They are collected in a local ordered object,
 * which keeps its keys in the order they are first set here, and the last step attaches it to the
 * caller's state.
 */
#include "ads/ads_state.h"

#include "ads/ad_services.h"
#include "ads/house/qz_ad_manager.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_util.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/mediation/sdk/local_mediation_sdk.h"
#include "ads/trap/trap_ad_manager.h"
#include "kit/time/clock.h"

namespace zorbel {
namespace {

const char* MediationStateName(MediationManager::State s) {
  switch (s) {
    case MediationManager::State::NotInitialised:
      return "not_initialised";
    case MediationManager::State::Initialising:
      return "initialising";
    case MediationManager::State::WaitingForPrivacy:
      return "waiting_for_privacy";
    case MediationManager::State::Initialised:
      return "initialised";
    case MediationManager::State::Finished:
      return "off";
  }
  // Reached only by a value outside the enumerators, which then reads the same as Finished.
  return "off";
}

}  // namespace

void AddAdsState(const AdServices* services, nlohmann::ordered_json& state) {
  // With no services the caller's state stays as it was, without an "ads" key.
  if (!services) return;
  nlohmann::ordered_json a;
  const ads::LocalMediationSdk* sdk = &services->LocalSdk();
  const auto* banner = sdk ? sdk->Banner() : nullptr;
  const auto* rect = sdk ? sdk->Rectangle() : nullptr;
  a["mediation"] = MediationStateName(services->Mediation().GetState());
  // Keeps three cases apart: true, false, and JSON null when the optional is empty.
  auto flag = [](std::optional<bool> v) { return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr); };
  a["privacy"] = {{"do_not_sell", flag(sdk ? sdk->DoNotSell() : std::nullopt)},
                  {"has_user_consent", flag(sdk ? sdk->HasUserConsent() : std::nullopt)},
                  {"personalised", sdk && sdk->Personalised()}};
  a["requests"] = sdk ? sdk->Requests() : 0;
  a["banner"] = banner && banner->loaded && banner->shown;
  // Without a rectangle the position still reads as the bottom centre, so only "shown" tells
  // whether one is on screen.
  a["rectangle"] = {{"shown", rect && rect->loaded && rect->shown},
                    {"position", ads::AdViewPositionName(rect ? rect->position : ads::AdViewPosition::BottomCenter)}};
  auto full = sdk ? sdk->FullscreenOnScreen() : std::nullopt;
  a["fullscreen"] = !full                                                          ? "none"
                    : full->format == ads::LocalMediationSdk::Fullscreen::Rewarded ? "rewarded"
                                                                                   : "interstitial";
  a["fullscreen_countdown"] = full ? full->secondsLeft : 0.0;
  a["game_time_scale"] = kit::Clock::Main().TimeScale();
  // Asked of the advert manager rather than the SDK, so it can differ from "fullscreen" above.
  a["fullscreen_waiting"] = services->Ads().FullscreenShowing() != AdManager::Fullscreen::None;
  AdUtil util;
  a["show_popup_count"] = util.ShowPopupCount();
  a["has_show_ad"] = util.HasShowAd();
  const TrapAdManager* traps = &services->Traps();
  a["trap"] = {{"scheduled", traps->WillShow()}, {"shown", traps->IsShowing()}, {"checks", traps->CallCount()},
               {"shown_count", traps->ShownCount()}};
  a["house_ad"] = QzADManager::StateName(services->HouseAds().GetState());
  state["ads"] = a;
}

}  // namespace zorbel
