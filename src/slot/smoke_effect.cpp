/*
 * Play appends a burst of puffs; each Update ages and moves them, drops the expired ones and
 * rebuilds the inherited particle list from the rest. A negative age is a waiting time, during
 * which a puff neither moves nor is drawn. Bursts may overlap, since Play does not clear earlier
 * puffs.
 */
#include "slot/smoke_effect.h"

#include <algorithm>

#include "kit/scene/game_object.h"
#include "kit/time/clock.h"

namespace zorbel {
namespace {

// A small fixed generator: the smoke looks the same on every run.
float Next(unsigned& seed) {
  seed = seed * 1664525u + 1013904223u;
  return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
}

}  // namespace

void SmokeEffect::Play(float width) {
  const kit::Vec3 origin = gameObject().WorldPosition();
  constexpr int kPuffs = 26;
  for (int i = 0; i < kPuffs; ++i) {
    // The first puff gets -1 and the last, 25 / 25 * 2 - 1, gets 1; the same value sets both its
    // place and its sideways speed.
    const float side = (static_cast<float>(i) / (kPuffs - 1)) * 2 - 1;  // -1 .. 1 across
    Puff p;
    p.pos = origin + kit::Vec3{side * width * 0.5f, 0.1f + Next(_seed) * 0.2f, -0.3f - Next(_seed) * 0.6f};
    p.velocity = {side * (1.6f + Next(_seed) * 1.2f), 0.25f + Next(_seed) * 0.5f, -0.4f - Next(_seed) * 0.5f};
    p.size = 0.35f + Next(_seed) * 0.35f;
    p.age = -(kLandingDelaySeconds + Next(_seed) * 0.12f);
    _puffs.push_back(p);
  }
}

void SmokeEffect::Update(float) {
  const float dt = kit::Clock::Main().UnscaledDeltaTime();
  for (Puff& p : _puffs) {
    p.age += dt;
    if (p.age < 0) continue;
    p.pos = p.pos + p.velocity * dt;
    // The cap keeps a long frame from reversing the puff: at dt 0.5 the drag would be 1.1, and is
    // held at 1, which stops it.
    p.velocity = p.velocity * (1 - std::min(1.0f, 2.2f * dt));  // air drag
    p.size += 1.1f * dt;
  }
  _puffs.erase(std::remove_if(_puffs.begin(), _puffs.end(), [](const Puff& p) { return p.age > kLifeSeconds; }),
               _puffs.end());
  particles.clear();
  for (const Puff& p : _puffs) {
    if (p.age < 0) continue;
    const float life = p.age / kLifeSeconds;
    particles.push_back({p.pos, p.size, kit::Color{0.92f, 0.9f, 0.95f, 0.55f * (1 - life)}});
  }
}

}  // namespace zorbel
