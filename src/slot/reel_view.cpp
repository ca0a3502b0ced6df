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
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

void ReelView::Awake() {
  for (const ReelSymbol& symbol : kReelSymbols) {
    kit::GameObject* obj = gameObject().CreateChild(std::string("Symbol_") + std::to_string(symbol.angle));
    auto* label = obj->AddComponent<kit::WorldLabel>();
    label->text = symbol.text;
    label->style.pixel_size = _symbolPixelSize * symbol.size;
    label->style.weight = kit::FontWeight::Bold;
    label->style.color = kit::Color::FromHex(symbol.color);
    _symbols.push_back(obj);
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
    const float ramp = std::min(1.0f, _spinTime / kSpinUpSeconds);
    angle = Wrap(angle + kSpinDegreesPerSecond * speed * ramp * deltaSeconds);
  }
  PlaceSymbols();
}

void ReelView::PlaceSymbols() {
  transform().localRotation = kit::Quat::FromEuler({angle, 0, 0});
  for (std::size_t i = 0; i < _symbols.size(); ++i) {
    kit::GameObject* obj = _symbols[i];
    // The symbols are placed by hand: undo the drum's own rotation.
    const float beta = Wrap(static_cast<float>(kReelSymbols[i].angle) + angle);
    const float rad = beta * kPi / 180.0f;
    const kit::Vec3 onDrum{0, -_radius * std::sin(rad), -_radius * std::cos(rad)};
    obj->transform.localRotation = kit::Quat::FromEuler({-angle, 0, 0});
    obj->transform.localPosition = kit::Quat::FromEuler({-angle, 0, 0}).Rotate(onDrum);
    const float facing = std::cos(rad);
    const bool visible = std::fabs(beta) < kVisibleDegrees;
    obj->SetActive(visible);
    if (!visible) continue;
    float squash = std::max(0.05f, facing);
    if (_camera) squash *= DistanceScale(obj->WorldPosition(), *_camera, _referenceDistance);
    obj->transform.localScale = {squash, squash, squash};
    auto* label = obj->GetComponent<kit::WorldLabel>();
    const float fade = std::clamp((facing - 0.3f) / 0.45f, 0.0f, 1.0f);
    label->style.color.a = fade * (spinning ? 0.8f : 1.0f);
  }
}

}  // namespace zorbel
