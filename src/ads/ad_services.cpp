#include "ads/ad_services.h"

#include "ads/house/qz_ad_manager.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_util.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/mediation/sdk/local_ad_overlay.h"
#include "ads/trap/trap_ad_manager.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/type_name.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

// A single-instance service on an object of its own in the persistent scene,
// the object named as the single-instance base names the ones it makes.
template <class T>
T* Make() {
  kit::Scene& persistent = kit::SceneManager::Main().Persistent();
  kit::GameObject* obj = persistent.CreateObject(kit::TypeName<T>() + "(Singleton)");
  return obj->AddComponent<T>();
}

}  // namespace

void AdServices::Awake() {
  _overlay = gameObject().AddComponent<ads::LocalAdOverlay>(_config.sdk);
  _mediation = Make<MediationManager>();
  ads::IMediationSdk* sdk = &_overlay->Sdk();
  if (_config.decorateSdk) sdk = _config.decorateSdk(*sdk);
  _mediation->Configure(_config.mediation, sdk);
  _ads = Make<AdManager>();
  _ads->Configure({_mediation, _config.timers, _config.settings, _config.isJapan});
  _traps = Make<TrapAdManager>();
  _houseAds = Make<QzADManager>();
  // The launch is done when the services start: the SDK starts now.
  _mediation->Init();
}

ads::LocalMediationSdk& AdServices::LocalSdk() const { return _overlay->Sdk(); }

void AdServices::ResetForTests() {
  // The scenes first: a service torn down afterwards would mark its type as
  // quitting for the next run.
  kit::SceneManager::Main().Clear();
  kit::TweenManager::Main().KillAll();
  kit::Clock::Main().Reset();
  ConfigManager::ResetForTests();
  MediationManager::ResetForTests();
  AdManager::ResetForTests();
  TrapAdManager::ResetForTests();
  QzADManager::ResetForTests();
  AdUtil::ResetForTests();
}

}  // namespace zorbel
