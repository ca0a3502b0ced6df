#pragma once
// Puffs of smoke that roll out along the floor from under the machine, grow
// and fade; they start as a machine dropped at Play lands. Counted in real time, so a stopped game clock does not
// freeze them.
#include <vector>

#include "kit/render3d/world_label.h"

namespace zorbel {

class SmokeEffect : public kit::ParticleCloud {
 public:
  static constexpr float kLifeSeconds = 1.3f;
  static constexpr float kLandingDelaySeconds = 0.15f;

  // Emits one burst at the object's position, `width` across.
  void Play(float width = 4.5f);
  void Update(float deltaSeconds) override;
  bool IsPlaying() const { return !_puffs.empty(); }

 private:
  struct Puff {
    kit::Vec3 pos, velocity;
    float age = 0;
    float size = 0.3f;
  };
  std::vector<Puff> _puffs;
  unsigned _seed = 12345;
};

}  // namespace zorbel
