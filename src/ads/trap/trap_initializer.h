#pragma once
// The scene's side of the traps: gives the manager its schedule (from the
// settings sheet) and the scene's trap canvas, and moves the adverts while
// a trap is on screen (the rectangle to the centre, the banner away) and
// back when it closes.
#include <functional>
#include <string>

#include "ads/mediation/ad_manager.h"
#include "ads/trap/trap_ad_manager.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class ConfigManager;

class TrapInitializer : public kit::Component {
 public:
  // `systemLanguage` answers the device's two-letter language code.
  // `settings` is the settings sheet (the schedule, the review mode).
  TrapInitializer(TrapAdManager& manager, AdManager& ads, const ConfigManager& settings,
                  TrapAdManager::Template trapTemplate, std::function<std::string()> systemLanguage)
      : _manager(manager),
        _ads(ads),
        _settings(settings),
        _template(std::move(trapTemplate)),
        _systemLanguage(std::move(systemLanguage)) {}

  void Start() override { SetupTrap(); }
  void OnDestroy() override;

  void SetupTrap();
  void ShowTrapRectangle();
  void HideTrapRectangle();
  bool CanUseTrapAd() const;

 private:
  TrapAdManager& _manager;
  AdManager& _ads;
  const ConfigManager& _settings;
  TrapAdManager::Template _template;
  std::function<std::string()> _systemLanguage;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
