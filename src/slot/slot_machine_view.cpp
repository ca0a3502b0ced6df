/*
 * Animates the machine's bulbs and lever, the stop lamps and the floor tiles, each from a clock of
 * its own advanced in Update. SlotMachineView first works out the lever's angle, then Place writes
 * bulbs, knob and stick from the current state. Placing also runs while speed is 0, so the bulbs
 * follow a machine that is being dropped.
 */
#include "slot/slot_machine_view.h"

#include <algorithm>
#include <cmath>

#include "kit/render3d/world_label.h"
#include "kit/scene/game_object.h"
#include "kit/time/clock.h"
#include "kit/tween/ease.h"
#include "slot/slot_shape.h"

namespace zorbel {
namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

void SlotMachineView::SetTrigger(const std::string& trigger) {
  // Restarts the pull even if one is under way. With speed 0 the timer stays at 0, and the lever
  // moves once speed is raised.
  if (trigger == "PlayLever") _leverTime = 0;
}

void SlotMachineView::Update(float deltaSeconds) {
  const float dt = deltaSeconds * speed;
  _time += dt;
  _celebrate = std::max(0.0f, _celebrate - dt);
  if (_leverTime >= 0) {
    _leverTime += dt;
    if (_leverTime < kLeverPullSeconds) {
      _leverAngle = kLeverPullDegrees * kit::Evaluate(kit::Ease::InQuad, _leverTime / kLeverPullSeconds);
    } else if (_leverTime < kLeverPullSeconds + kLeverReturnSeconds) {
      const float t = (_leverTime - kLeverPullSeconds) / kLeverReturnSeconds;
      // OutBack runs past 1 before it settles, so the angle dips below 0 and the lever swings
      // briefly beyond upright.
      _leverAngle = kLeverPullDegrees * (1 - kit::Evaluate(kit::Ease::OutBack, t));
    } else {
      _leverAngle = 0;
      _leverTime = -1;
    }
  }
  Place();
}

void SlotMachineView::Place() {
  const kit::GameObject& machine = gameObject();
  const kit::Vec3 origin = machine.WorldPosition();
  if (_parts.bulbs) {
    // Every third bulb lit, the pattern chasing round; faster after a win.
    const float rate = _celebrate > 0 ? 14.0f : 5.0f;
    // With step 0 bulbs 0, 3, 6 are lit, with step 1 bulbs 2, 5, 8: the lights move one index down
    // per step.
    const int step = static_cast<int>(_time * rate);
    _parts.bulbs->particles.resize(_parts.bulbSpots.size());
    for (std::size_t i = 0; i < _parts.bulbSpots.size(); ++i) {
      const bool lit = (static_cast<int>(i) + step) % 3 == 0;
      kit::Particle& p = _parts.bulbs->particles[i];
      // Particles are in world space, so the machine's position is added; the knob and stick below
      // are machine-local and move with their parent.
      p.pos = origin + _parts.bulbSpots[i];
      p.size = lit ? 0.30f : 0.2f;
      p.color = lit ? kit::Color::FromHex(0xFFF3A0) : kit::Color::FromHex(0xC98A2B, 0.85f);
    }
  }
  // The lever turns about its pivot towards the player.
  const float rad = _leverAngle * kPi / 180.0f;
  // Angle 0 points straight up. At 115 degrees this is about (0, -0.42, -0.91): towards the camera
  // and below the pivot.
  const kit::Vec3 dir{0, std::cos(rad), -std::sin(rad)};
  const kit::Vec3 pivot = _parts.leverPivot;
  const kit::Vec3 knob = pivot + dir * _parts.leverLength;
  if (_parts.knob) _parts.knob->transform.localPosition = knob;
  // Stopping 0.9 radii short of the knob's centre hides the stick's end inside the sphere.
  if (_parts.stick) _parts.stick->local = {pivot, pivot + dir * (_parts.leverLength - _parts.knobRadius * 0.9f)};
}

void ReelStopLamp::Play(const std::string& state) {
  if (state == "button") _pressed = kPressSeconds;
}

void ReelStopLamp::Update(float deltaSeconds) {
  _pressed = std::max(0.0f, _pressed - deltaSeconds);
  if (!_lamp) return;
  // Lit, and sunk a little into the cabinet, while pressed.
  _lamp->color = _pressed > 0 ? _lit : _idle;
  // Sets the object's y outright, which relies on the lamp's object resting at 0.
  _lamp->gameObject().transform.localPosition.y = _pressed > 0 ? -0.05f : 0.0f;
}

void SlotFloorView::Update(float deltaSeconds) {
  _time += deltaSeconds * speed;
  static const kit::Color kColors[] = {kit::Color::FromHex(0x3A1F5C), kit::Color::FromHex(0x5B2A7A),
                                       kit::Color::FromHex(0x2A1846), kit::Color::FromHex(0x46226B)};
  for (const Tile& tile : _tiles) {
    // Swings between 0 and 1; neighbouring phases are 0.9 radians apart, so the brightening
    // travels across the floor. The blend below takes at most 45 % of the highlight.
    const float wave = 0.5f + 0.5f * std::sin(_time * 1.6f + static_cast<float>(tile.phase) * 0.9f);
    const kit::Color base = kColors[tile.phase % 4];
    tile.shape->color = kit::Lerp(base, kit::Color::FromHex(0x8E4FC0), wave * 0.45f);
  }
}

}  // namespace zorbel
