/*
 * Builds a ring of dots and turns it while a house advert loads. Awake() creates the dots and
 * hides everything, Start() ties Show() and Hide() to the advert's load, show and finish events,
 * and Update() moves the dots only while _turning is set.
 */
#include "ads/house/house_ad_loading_trigger.h"

#include <cmath>
#include <numbers>
#include <string>

#include "kit/scene/game_object.h"
#include "kit/ui/ui_image.h"

namespace zorbel {

void HouseAdLoadingTrigger::Awake() {
  for (int i = 0; i < kDots; ++i) {
    kit::GameObject* dot = rotateImageRect.CreateChild("Dot" + std::to_string(i));
    dot->Rect() = kit::RectTransform::At({0.5f, 0.5f}, {0, 0}, {30, 30});
    auto* image = dot->AddComponent<kit::UiImage>();
    // Opacity rises along the ring from 0.25 for dot 0 to 1.0 for dot 7, about 0.107 per dot, so
    // the brightest dot leads the turn and the others trail behind it.
    image->color = kit::Color{1, 1, 1, 0.25f + 0.75f * static_cast<float>(i) / (kDots - 1)};
    image->cornerRadius = 15;
    image->raycastTarget = false;
    _dots.push_back(dot);
  }
  Hide();
}

void HouseAdLoadingTrigger::Start() {
  _subscriptions += qzAdCode.OnStartLoad().Subscribe([this](const kit::Unit&) { Show(); });
  _subscriptions += qzAdCode.OnFinish().Subscribe([this](const kit::Unit&) { Hide(); });
  _subscriptions += qzAdCode.OnShowed().Subscribe([this](const kit::Unit&) { Hide(); });
}

void HouseAdLoadingTrigger::Show() {
  bgObj.SetActive(true);
  rotateImageRect.SetActive(true);
  rotateImageRect.transform.localScale = {1, 1, 1};
  _turning = true;
}

void HouseAdLoadingTrigger::Hide() {
  bgObj.SetActive(false);
  rotateImageRect.SetActive(false);
  rotateImageRect.transform.localScale = {0, 0, 0};
  _turning = false;
}

void HouseAdLoadingTrigger::Update(float) {
  if (!_turning) return;
  // The step is per call, not per second, so the speed follows the frame rate; fmod keeps the
  // angle below 360.
  _angle = std::fmod(_angle + kDegreesPerFrame, 360.0f);
  PlaceDots();
}

void HouseAdLoadingTrigger::PlaceDots() {
  // Clockwise on a screen whose y grows downwards: the angle grows.
  for (int i = 0; i < kDots; ++i) {
    const float a = (_angle + 360.0f * static_cast<float>(i) / kDots) * std::numbers::pi_v<float> / 180.0f;
    _dots[static_cast<std::size_t>(i)]->Rect().anchoredPosition = {kRadius * std::cos(a), kRadius * std::sin(a)};
  }
}

}  // namespace zorbel
