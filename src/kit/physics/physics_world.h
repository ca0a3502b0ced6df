#pragma once
// The board's physics: a Box2D world in the x-y plane (world units, y up,
// gravity in units per second squared). Bodies are circles (the balls) and
// static boxes (walls); each may stand for a scene object. Depth (z) is
// presentation: a body moves in x and y only, and queries see a circle as a
// sphere at its object's depth.
//
// Steps are fixed (1/60 s by default). Before each step a frozen (kinematic)
// body takes its object's x and y, so tweens can move frozen balls; after the
// step every moving body writes its x and y to its object, keeping the depth.
// An object must outlive its body (remove the body first).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "kit/math/vec.h"
#include "kit/render/camera.h"

class b2World;
class b2Body;

namespace kit {

class GameObject;

using BodyId = std::uint32_t;  // 0: no body
inline constexpr BodyId kNoBody = 0;

struct CircleBodyDef {
  Vec2 position;
  float radius = 0.5f;  // world units
  float mass = 1.0f;    // kilograms
  float friction = 0.3f;
  float restitution = 0.1f;
  float linearDamping = 0.1f;   // per second
  float angularDamping = 0.0f;  // per second; with rotation, slows rolling
  bool fixedRotation = true;    // balls slide rather than spin: they settle sooner
  bool kinematic = false;
};

struct BoxBodyDef {
  Vec2 center;
  Vec2 halfExtents{0.5f, 0.5f};  // world units
  float depth = 2.0f;            // extent in z seen by ray queries, centred on z = 0
  float friction = 0.3f;
  float restitution = 0.1f;
};

struct RayHit {
  GameObject* object = nullptr;  // may be null for a body without an object
  BodyId body = kNoBody;
  float distance = 0;  // along the ray, world units
  Vec3 point;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Vec2 gravity = {0, -9.81f}, float fixed_step_seconds = 1.0f / 60.0f);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  BodyId AddCircle(const CircleBodyDef& def, GameObject* object = nullptr);
  BodyId AddStaticBox(const BoxBodyDef& def, GameObject* object = nullptr);
  // Unknown identifiers are ignored.
  void Remove(BodyId body);
  bool Contains(BodyId body) const { return bodies_.count(body) > 0; }
  std::size_t BodyCount() const { return bodies_.size(); }

  // Kinematic bodies stop and keep their collider: moving bodies still rest
  // on them and queries still find them. Back to dynamic, they start at rest.
  void SetKinematic(BodyId body, bool kinematic);
  bool IsKinematic(BodyId body) const;
  // An instantaneous impulse at the centre (kilogram units per second); wakes
  // the body. Ignored for kinematic bodies, as a frozen ball does not move.
  void ApplyImpulse(BodyId body, Vec2 impulse);
  void SetPosition(BodyId body, Vec2 position);
  Vec2 Position(BodyId body) const;
  Vec2 Velocity(BodyId body) const;
  bool IsAwake(BodyId body) const;

  // Runs as many fixed steps as `seconds` (plus what was left over) holds,
  // at most kMaxStepsPerAdvance. Returns the steps run.
  int Advance(double seconds);
  void Step();
  float FixedStep() const { return step_; }
  static constexpr int kMaxStepsPerAdvance = 4;

  // Nearest body along a 3D ray (unlimited distance): circles as spheres at
  // their object's depth, boxes as slabs of their depth.
  std::optional<RayHit> RayCast(const Ray& ray) const;
  // A body whose shape holds `point`, or kNoBody.
  BodyId QueryPoint(Vec2 point) const;
  GameObject* ObjectOf(BodyId body) const;

 private:
  struct Record {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    bool circle = true;
    float radius = 0;
    Vec2 halfExtents;
    float depth = 0;
  };
  const Record* Find(BodyId body) const;
  void PullFrozenFromObjects();
  void PushMovingToObjects();
  std::optional<float> Intersect(const Record& r, const Ray& ray) const;

  std::unique_ptr<b2World> world_;
  std::map<BodyId, Record> bodies_;  // by identifier: creation order, stable iteration
  BodyId next_ = 1;
  float step_;
  double carry_ = 0;
};

}  // namespace kit
