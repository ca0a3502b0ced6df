#pragma once
// A circle body of a PhysicsWorld that moves its scene object. The body is
// made when the component is added, at the object's position then; call
// SyncFromObject after placing the object. It is removed when the object is
// destroyed, or never made if the world is already gone.
#include <memory>

#include "kit/physics/physics_world.h"
#include "kit/scene/component.h"

namespace kit {

class RigidBody : public Component {
 public:
  RigidBody(std::shared_ptr<PhysicsWorld> world, CircleBodyDef def) : world_(world), def_(def) {}

  void Awake() override;
  void OnDestroy() override;

  // Moves the body to the object's current x and y.
  void SyncFromObject();
  // false: dynamic; true: frozen where it is, collider kept.
  void SetKinematic(bool kinematic);
  bool IsKinematic() const;
  void AddImpulse(Vec2 impulse);
  Vec2 Velocity() const;
  float Radius() const { return def_.radius; }
  BodyId Id() const { return id_; }

 private:
  std::weak_ptr<PhysicsWorld> world_;
  CircleBodyDef def_;
  BodyId id_ = kNoBody;
};

// Steps a world once per frame with the frame's scaled time, so physics
// stands still while the time scale is 0. Put it on an object created before
// the objects that read body positions in Update.
class PhysicsStepper : public Component {
 public:
  explicit PhysicsStepper(std::shared_ptr<PhysicsWorld> world) : world_(std::move(world)) {}
  void Update(float delta_seconds) override { world_->Advance(delta_seconds); }
  PhysicsWorld& World() const { return *world_; }

 private:
  std::shared_ptr<PhysicsWorld> world_;
};

}  // namespace kit
