#include "ads/ad_services.h"

#include "ads/house/qz_ad_manager.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/mediation/sdk/local_ad_overlay.h"
#include "ads/trap/trap_ad_manager.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {
namespace {

constexpr const char* kOverlayName = "AdMediation";

ads::LocalAdOverlay* Overlay() {
  kit::GameObject* obj = kit::SceneManager::Main().FindObject(kOverlayName);
  return obj ? obj->GetComponent<ads::LocalAdOverlay>() : nullptr;
}

}  // namespace

bool AdServices::IsStarted() { return Overlay() != nullptr; }

void AdServices::Start(const Config& config) {
  if (IsStarted()) return;
  kit::SceneManager& scenes = kit::SceneManager::Main();
  kit::GameObject* obj = scenes.Persistent().CreateObject(kOverlayName);
  auto* overlay = obj->AddComponent<ads::LocalAdOverlay>(config.sdk);

  MediationManager* mediation = MediationManager::Instance();
  ads::IMediationSdk* sdk = &overlay->Sdk();
  if (config.decorateSdk) sdk = config.decorateSdk(*sdk);
  mediation->Configure(config.mediation, sdk);
  AdManager::Instance()->Configure({mediation, config.timers, config.isJapan});
  TrapAdManager::Instance();
  QzADManager::Instance();
  // The launch is done when the services start: the SDK starts now.
  mediation->Init();
}

AdManager* AdServices::Ads() { return IsStarted() ? AdManager::Instance() : nullptr; }
MediationManager* AdServices::Mediation() { return IsStarted() ? MediationManager::Instance() : nullptr; }
TrapAdManager* AdServices::Traps() { return IsStarted() ? TrapAdManager::Instance() : nullptr; }
QzADManager* AdServices::HouseAds() { return IsStarted() ? QzADManager::Instance() : nullptr; }

ads::LocalMediationSdk* AdServices::LocalSdk() {
  ads::LocalAdOverlay* overlay = Overlay();
  return overlay ? &overlay->Sdk() : nullptr;
}

}  // namespace zorbel
