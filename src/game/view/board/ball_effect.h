#pragma once
// A short burst of particles (the merge and level-up effects): they fly out
// from where the effect was made, shrink and fade, then the effect's object
// destroys itself. Runs on real time, as the merge does.
#include <vector>

#include "kit/math/vec.h"
#include "kit/render3d/world_label.h"
#include "kit/scene/component.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {

class BallEffect : public kit::Component {
 public:
  struct Shape {
    int count = 14;
    float speed = 2.2f;      // world units per second
    float size = 0.22f;      // starting diameter, world units
    float lifetime = 0.45f;  // seconds of real time
  };
  static Shape Small() { return {}; }
  static Shape Large() { return {26, 3.4f, 0.3f, 0.6f}; }

  // Makes an effect object under `parent` at `position`; `tint` is the
  // particles' start colour.
  static kit::GameObject* Spawn(kit::GameObject& parent, kit::Vec3 position, kit::Color tint, Shape shape,
                                kit::SceneManager& scenes);

  BallEffect(kit::Color tint, Shape shape, kit::SceneManager& scenes) : _tint(tint), _shape(shape), _scenes(scenes) {}
  void Awake() override;
  void Update(float) override;

 private:
  void Place(float t);  // t: 0 at birth, 1 at the end
  kit::Color _tint;
  Shape _shape;
  kit::SceneManager& _scenes;
  kit::ParticleCloud* _cloud = nullptr;
  std::vector<kit::Vec3> _directions;
  double _age = 0;
};

}  // namespace zorbel
