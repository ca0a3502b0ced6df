/*
 * Drives the fan's visuals and its push on the balls from the item presenter's start and finish
 * events, ignoring other item types. Start hides the object and subscribes; each fan start then
 * runs Blow, which restarts the pop animation and draws a separate direction and strength for
 * every ball.
 */
#include "game/view/ui/fan_view.h"

#include <cmath>
#include <numbers>

#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"

namespace zorbel {
namespace {

constexpr float kPopStartScale = 0.5f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void FanView::Start() {
  if (fanObject) fanObject->SetActive(false);
  _subscriptions += _items.ObservableStartItemTime().Subscribe([this](const ItemType& type) {
    if (type == ItemType::Fan) Blow();
  });
  _subscriptions += _items.ObservableFinishedItemTime().Subscribe([this](const ItemType& type) {
    if (type == ItemType::Fan && fanObject) fanObject->SetActive(false);
  });
}

// Phi 0 gives straight up, (0, 1, 0); theta 0 with phi pi/4 gives about (0.71, 0.71, 0).
kit::Vec3 FanView::Direction(float theta, float phi) {
  kit::Vec3 d{std::cos(theta) * std::sin(phi), std::cos(phi), std::sin(theta) * std::sin(phi)};
  float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= kZeroLength) return {};
  return d * (1.0f / length);
}

void FanView::Blow() {
  if (fanObject) {
    // Off and on again, so a second blow restarts whatever the object plays.
    fanObject->SetActive(false);
    fanObject->SetActive(true);
    // A pop still running from an earlier blow would go on writing the scale over the new start
    // value.
    kit::TweenManager::Main().KillTarget(fanObject);
    fanObject->transform.localScale = {kPopStartScale, kPopStartScale, 1};
    kit::DoScale(*fanObject, 1.0f, kPopSeconds).SetEase(kit::Ease::OutBack).SetUnscaled();
  }
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  constexpr float kQuarterPi = std::numbers::pi_v<float> / 4.0f;
  for (const auto& [uuid, view] : _balls.BallViewDict()) {
    if (!view) continue;
    // Phi is drawn evenly by angle, not by area, so directions crowd towards straight up.
    kit::Vec3 direction = Direction(_random.Range(0.0f, kTwoPi), _random.Range(0.0f, kQuarterPi));
    float power = _random.Range(_config.FanPowerMin, _config.FanPowerMax);
    view->AddForce(direction * power);
  }
}

}  // namespace zorbel
