/*
 * Plays a one-shot particle burst: the directions are fixed once in Awake, then each Update turns
 * the age into a fraction of the lifetime and Place rebuilds the whole cloud from it, until the
 * object is destroyed.
 */
#include "game/view/board/ball_effect.h"

#include <algorithm>
#include <cmath>

#include "kit/time/clock.h"

namespace zorbel {

kit::GameObject* BallEffect::Spawn(kit::GameObject& parent, kit::Vec3 position, kit::Color tint, Shape shape,
                                   kit::SceneManager& scenes) {
  kit::GameObject* obj = parent.CreateChild("BallEffect");
  obj->SetWorldPosition(position);
  obj->AddComponent<BallEffect>(tint, shape, scenes);
  return obj;
}

void BallEffect::Awake() {
  _cloud = gameObject().AddComponent<kit::ParticleCloud>();
  // Evenly spread directions in the screen plane, slightly towards the camera.
  for (int i = 0; i < _shape.count; ++i) {
    // The half step centres each direction in its slice: 14 particles start near 12.9 degrees and
    // follow 25.7 degrees apart.
    float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(_shape.count);
    _directions.push_back(kit::Vec3{std::cos(a), std::sin(a), -0.3f}.Normalized());
  }
  Place(0);
}

void BallEffect::Update(float) {
  // Real time: an effect finishes even while the game time is paused.
  _age += kit::Clock::Main().UnscaledDeltaTime();
  float t = static_cast<float>(_age / _shape.lifetime);
  if (t >= 1.0f) {
    _cloud->particles.clear();
    if (!gameObject().IsDestroyed()) _scenes.Destroy(&gameObject());
    return;
  }
  Place(t);
}

void BallEffect::Place(float t) {
  kit::Vec3 origin = gameObject().WorldPosition();
  // Starts at full speed and slows evenly to a stop, hence the half: the small shape ends 2.2 *
  // 0.45 / 2, about 0.5 units out.
  float travel = _shape.speed * _shape.lifetime * (1 - (1 - t) * (1 - t)) * 0.5f;
  _cloud->particles.clear();
  for (const kit::Vec3& d : _directions) {
    kit::Color c = _tint;
    c.a = _tint.a * (1 - t);
    _cloud->particles.push_back({origin + d * travel, _shape.size * (1 - 0.6f * t), c});
  }
}

}  // namespace zorbel
