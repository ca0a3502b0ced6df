/*
 * Play adds a burst of sparks with random direction, speed, size and delay; Update moves them
 * under gravity, removes the expired ones and rebuilds the inherited particle list. As long as a
 * spark's age is below zero it stays still and undrawn. The seed carries on between bursts, so a
 * second burst differs from the first.
 */
#include "slot/sparkle_effect.h"

#include <algorithm>
#include <cmath>

#include "kit/scene/game_object.h"
#include "kit/time/clock.h"

namespace zorbel {
namespace {

float Next(unsigned& seed) {
  seed = seed * 1664525u + 1013904223u;
  return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
}

constexpr unsigned kColors[] = {0xFFD54A, 0xFFF3A0, 0xFF8FB1, 0xFFFFFF};
constexpr float kGravity = 7.5f;

}  // namespace

void SparkleEffect::Play() {
  const kit::Vec3 origin = gameObject().WorldPosition();
  for (int i = 0; i < 70; ++i) {
    Spark s;
    // The draw maps to 0.05..0.95 of a half turn, about 9 to 171 degrees, so the sine stays
    // positive and every spark starts upwards.
    const float angle = (Next(_seed) * 0.9f + 0.05f) * 3.14159265f;  // upwards, to both sides
    const float speed = 3.5f + Next(_seed) * 3.5f;
    s.pos = origin + kit::Vec3{(Next(_seed) - 0.5f) * 3.0f, (Next(_seed) - 0.5f) * 1.2f, -0.3f};
    s.velocity = {std::cos(angle) * speed * 0.7f, std::sin(angle) * speed, -Next(_seed) * 1.5f};
    s.size = 0.1f + Next(_seed) * 0.16f;
    s.color = kColors[i % 4];
    // Delays of up to 0.25 s spread the burst out instead of showing all sparks in one frame.
    s.age = -Next(_seed) * 0.25f;
    _sparks.push_back(s);
  }
}

void SparkleEffect::Update(float) {
  const float dt = kit::Clock::Main().UnscaledDeltaTime();
  for (Spark& s : _sparks) {
    s.age += dt;
    if (s.age < 0) continue;
    s.velocity.y -= kGravity * dt;
    s.pos = s.pos + s.velocity * dt;
  }
  _sparks.erase(std::remove_if(_sparks.begin(), _sparks.end(), [](const Spark& s) { return s.age > kLifeSeconds; }),
                _sparks.end());
  particles.clear();
  for (const Spark& s : _sparks) {
    if (s.age < 0) continue;
    // Swings between 0.30 and 1.0; the size term shifts the phase, so sparks of different sizes do
    // not blink together.
    const float twinkle = 0.65f + 0.35f * std::sin(s.age * 30.0f + s.size * 100.0f);
    const float fade = 1 - s.age / kLifeSeconds;
    particles.push_back({s.pos, s.size * (1.0f + twinkle), kit::Color::FromHex(s.color, fade * twinkle)});
  }
}

}  // namespace zorbel
