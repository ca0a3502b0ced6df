#pragma once
// Gold sparkles that burst up out of the reel window on a win and fall back,
// twinkling as they go. Counted in real time, as the smoke is.
#include <vector>

#include "kit/render3d/world_label.h"

namespace zorbel {

class SparkleEffect : public kit::ParticleCloud {
 public:
  static constexpr float kLifeSeconds = 1.8f;

  void Play();
  void Update(float deltaSeconds) override;
  bool IsPlaying() const { return !_sparks.empty(); }

 private:
  struct Spark {
    kit::Vec3 pos, velocity;
    float age = 0;
    float size = 0.12f;
    unsigned color = 0xFFD54A;
  };
  std::vector<Spark> _sparks;
  unsigned _seed = 2024;
};

}  // namespace zorbel
