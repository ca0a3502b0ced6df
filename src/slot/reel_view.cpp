/*
 * Turns a reel and lays its symbol labels out by hand. Awake creates a main label and two trail
 * copies per symbol; Update advances the angle while spinning and then places all of them again.
 * Because of that, a tween that writes only `angle` still moves the symbols on the next update.
 */
#include "slot/reel_view.h"

#include <algorithm>
#include <cmath>

#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/scene/game_object.h"
#include "slot/label_distance_scale.h"
#include "slot/reel_symbols.h"

namespace zorbel {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kVisibleDegrees = 72.0f;

// Degrees into (-180, 180].
float Wrap(float degrees) {
  // fmod keeps the sign of its input, so both ends need correcting: 270 becomes -90 and -190
  // becomes 170.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

void ReelView::Awake() {
  auto make = [this](const ReelSymbol& symbol, const std::string& name) {
    kit::GameObject* obj = gameObject().CreateChild(name);
    auto* label = obj->AddComponent<kit::WorldLabel>();
    label->text = symbol.text;
    label->style.pixel_size = _symbolPixelSize * symbol.size;
    label->style.weight = kit::FontWeight::Bold;
    label->style.color = kit::Color::FromHex(symbol.color);
    return obj;
  };
  // PlaceSymbols pairs _symbols with kReelSymbols by index, so both must keep the same order.
  for (const ReelSymbol& symbol : kReelSymbols) {
    const std::string name = std::string("Symbol_") + std::to_string(symbol.angle);
    _symbols.push_back({make(symbol, name), {make(symbol, name + "_Trail1"), make(symbol, name + "_Trail2")}});
  }
  PlaceSymbols();
}

void ReelView::StartSpin() {
  spinning = true;
  _spinTime = 0;
}

void ReelView::SetAngle(float degrees) {
  angle = degrees;
  PlaceSymbols();
}

void ReelView::Update(float deltaSeconds) {
  if (spinning) {
    _spinTime += deltaSeconds;
    // The spin-up is linear: 0.125 s after StartSpin the ramp is 0.5, which is 450 degrees per
    // second at the default rate and speed 1.
    const float ramp = std::min(1.0f, _spinTime / kSpinUpSeconds);
    angle = Wrap(angle + spinRate * speed * ramp * deltaSeconds);
  }
  PlaceSymbols();
}

void ReelView::PlaceSymbols() {
  transform().localRotation = kit::Quat::FromEuler({angle, 0, 0});
  // The symbols are placed by hand: undo the drum's own rotation.
  const kit::Quat undo = kit::Quat::FromEuler({-angle, 0, 0});
  constexpr float kTrailDegrees = 9.0f;
  constexpr float kTrailAlpha[] = {0.38f, 0.16f};
  auto place = [&](kit::GameObject* obj, float beta, float alpha) {
    beta = Wrap(beta);
    const float rad = beta * kPi / 180.0f;
    // At beta 0 a symbol sits at z = -radius, the front; at 90 it is at y = -radius, so a growing
    // angle moves it down.
    const kit::Vec3 onDrum{0, -_radius * std::sin(rad), -_radius * std::cos(rad)};
    obj->transform.localRotation = undo;
    // The labels are children of the turning drum, so position and rotation are both turned back;
    // otherwise the drum's angle would count twice.
    obj->transform.localPosition = undo.Rotate(onDrum);
    const float facing = std::cos(rad);
    const bool visible = alpha > 0 && std::fabs(beta) < kVisibleDegrees;
    obj->SetActive(visible);
    if (!visible) return;
    float scale = std::max(0.05f, facing);
    // This reads the world position, so the local position has to be set first.
    if (_camera) scale *= DistanceScale(obj->WorldPosition(), *_camera, _referenceDistance);
    obj->transform.localScale = {scale, scale, scale};
    // Opacity falls from full at a facing of 0.75 to none at 0.3. At the 72 degree limit the
    // facing is about 0.31, so labels are nearly transparent before they are switched off.
    const float fade = std::clamp((facing - 0.3f) / 0.45f, 0.0f, 1.0f);
    obj->GetComponent<kit::WorldLabel>()->style.color.a = fade * alpha;
  };
  for (std::size_t i = 0; i < _symbols.size(); ++i) {
    const float beta = static_cast<float>(kReelSymbols[i].angle) + angle;
    place(_symbols[i].main, beta, spinning ? 0.75f : 1.0f);
    for (std::size_t t = 0; t < _symbols[i].trail.size(); ++t) {
      // The copies lie 9 and 18 degrees behind the symbol; alpha 0 deactivates them when the reel
      // is not spinning.
      place(_symbols[i].trail[t], beta - kTrailDegrees * static_cast<float>(t + 1), spinning ? kTrailAlpha[t] : 0.0f);
    }
  }
}

}  // namespace zorbel
