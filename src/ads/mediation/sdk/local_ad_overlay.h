#pragma once
// What the player sees of the local mediation SDK: its test creatives drawn
// on a canvas above the game. A full-screen advert covers everything and
// takes every touch; the footer banner and the rectangle take touches only
// where they are. The component owns the SDK and ticks it once per frame.
// The rectangle at the bottom stands on the footer banner, never over it,
// and keeps 44 px (88 canvas units) clear of every control a tap reaches
// (a popup's buttons): it shrinks to half its size at most, and steps aside
// while even that would come too close.
//
// Automation names: "AdFullscreen" (the advert), "AdCreative" (a tap on the
// creative), "AdCountdown", "AdCloseButton", "AdBanner", "AdRectangle".
#include <memory>

#include "ads/mediation/sdk/local_mediation_sdk.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "ui/layers.h"

namespace kit {
class GameObject;
class UiText;
}  // namespace kit

namespace zorbel::ads {

class LocalAdOverlay : public kit::Component {
 public:
  // Above every canvas of the game.
  static constexpr int kSortingOrder = ui::Order(ui::Layer::Adverts);
  // A 320 x 50 banner on a phone 360 points wide.
  static constexpr float kBannerHeight = 150;
  static constexpr float kRectangleWidth = 720;
  static constexpr float kRectangleHeight = 600;

  explicit LocalAdOverlay(LocalAdSettings settings);
  void Awake() override;
  void Update(float delta_seconds) override;
  void OnDestroy() override {
    _sdk->SetOnChanged(nullptr);
    _subscriptions.Clear();
  }

  LocalMediationSdk& Sdk() { return *_sdk; }

 private:
  void Build();
  void Sync();
  void KeepRectangleClear();

  std::unique_ptr<LocalMediationSdk> _sdk;
  kit::GameObject* _fullscreen = nullptr;
  kit::UiText* _formatText = nullptr;
  kit::UiText* _countdownText = nullptr;
  kit::GameObject* _closeButton = nullptr;
  kit::GameObject* _banner = nullptr;
  kit::UiText* _bannerText = nullptr;
  kit::UiText* _rectangleText = nullptr;
  kit::GameObject* _rectangle = nullptr;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::ads
