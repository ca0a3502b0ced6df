/*
 * Builds a propeller from round interface images and lays them along curved blades. The discs are
 * created once in Awake and afterwards only moved: Refresh reads the cyclone's angle, BladePoints
 * turns it into positions, and the blade-by-blade order of _discs matches one to the other.
 */
#include "game/view/effect/propeller_picture.h"

#include <cmath>
#include <string>

#include "kit/scene/game_object.h"
#include "kit/ui/ui_image.h"

namespace zorbel {

void PropellerPicture::Awake() {
  // The hub, then each blade from the hub out, smaller towards its tip.
  auto disc = [this](const std::string& name, float side) {
    kit::GameObject* obj = gameObject().CreateChild(name);
    obj->Rect() = kit::RectTransform::At({0.5f, 0.5f}, {0, 0}, {side, side});
    auto* image = obj->AddComponent<kit::UiImage>();
    image->color = _color;
    // A corner radius of half the side makes the square a circle.
    image->cornerRadius = side / 2;
    image->raycastTarget = false;
    return obj;
  };
  // The hub stays at the centre and is left out of _discs, so that disc i of blade b is found at b
  // * kDiscsPerBlade + i.
  disc("Hub", _disc * 0.8f);
  // The four discs of a blade measure 1, 0.85, 0.7 and 0.55 times _disc.
  for (int b = 0; b < _blades; ++b)
    for (int i = 0; i < kDiscsPerBlade; ++i)
      _discs.push_back(disc("Blade" + std::to_string(b),
                            _disc * (1.0f - 0.45f * static_cast<float>(i) / (kDiscsPerBlade - 1))));
  Refresh();
}

std::vector<kit::Vec2> PropellerPicture::BladePoints(int blade, float degrees) const {
  constexpr float kTurn = 6.2831853f;
  // Blades are spaced evenly: with four blades at 0 degrees, blade 1 starts a quarter turn on,
  // about 1.571 radians.
  const float base = kTurn * (degrees / 360.0f + static_cast<float>(blade) / static_cast<float>(_blades));
  std::vector<kit::Vec2> points;
  for (int i = 0; i < kDiscsPerBlade; ++i) {
    const float t = 0.3f + 0.7f * static_cast<float>(i) / (kDiscsPerBlade - 1);
    const float bend = base + 0.45f * t;  // swept back against the turn
    points.push_back({std::cos(bend) * _length * t, std::sin(bend) * _length * t});
  }
  return points;
}

void PropellerPicture::Refresh() {
  // Without a cyclone the propeller is drawn standing still.
  const float degrees = _turn ? _turn->Angle() : 0.0f;
  for (int b = 0; b < _blades; ++b) {
    std::vector<kit::Vec2> points = BladePoints(b, degrees);
    for (int i = 0; i < kDiscsPerBlade; ++i)
      _discs[static_cast<std::size_t>(b * kDiscsPerBlade + i)]->Rect().anchoredPosition =
          points[static_cast<std::size_t>(i)];
  }
}

}  // namespace zorbel
