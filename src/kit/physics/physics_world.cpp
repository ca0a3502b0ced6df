/*
 * Wraps a Box2D world and keeps it in line with scene objects through one map from body identifier
 * to record. Advance turns frame time into fixed steps; Step copies object positions into
 * kinematic bodies, runs Box2D, then copies awake dynamic bodies back, so within a step each body
 * type has one source of position. Methods that take an identifier do nothing, or return an empty
 * value, when it is unknown. Ray queries use 3D tests written here, since Box2D knows only the x-y
 * plane; point queries go to the Box2D fixtures.
 */
#include "kit/physics/physics_world.h"

#include <box2d/box2d.h>

#include <cmath>
#include <limits>

#include "kit/scene/game_object.h"

namespace kit {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Ray parameter of the nearest entry into a sphere, if the ray meets it ahead.
std::optional<float> RaySphere(const Ray& ray, Vec3 centre, float radius) {
  // Solves t*t + 2bt + c = 0, which assumes a unit-length direction. From (0, 0, 10) along (0, 0,
  // -1) towards a sphere of radius 1 at the origin, b = -10, c = 99 and disc = 1, so t = 10 - 1 =
  // 9.
  Vec3 m = ray.origin - centre;
  float b = m.Dot(ray.direction);
  float c = m.Dot(m) - radius * radius;
  // The ray starts outside the sphere (c > 0) and points away from its centre (b > 0), so any
  // crossing lies behind it.
  if (c > 0 && b > 0) return std::nullopt;
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  // A start inside the sphere has its near crossing behind it and counts as a hit at distance 0.
  return t < 0 ? 0.0f : t;
}

// Slab test of a ray against an axis-aligned box.
std::optional<float> RayBox(const Ray& ray, Vec3 lo, Vec3 hi) {
  // Starting t0 at 0 rejects boxes behind the ray and gives 0 for a start inside. For origin z =
  // 10, direction z = -1 and a slab from -1 to 1, the loop gets 11 and 9, swaps them, and the
  // entry is 9.
  float t0 = 0, t1 = std::numeric_limits<float>::max();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float a[3] = {lo.x, lo.y, lo.z}, b[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces stays between them or misses altogether; dividing by its
    // near-zero component would yield infinities or NaN.
    if (std::abs(d[i]) < 1e-9f) {
      if (o[i] < a[i] || o[i] > b[i]) return std::nullopt;
      continue;
    }
    float n = (a[i] - o[i]) / d[i], f = (b[i] - o[i]) / d[i];
    if (n > f) std::swap(n, f);
    t0 = std::max(t0, n);
    t1 = std::min(t1, f);
    if (t0 > t1) return std::nullopt;
  }
  return t0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity, float fixed_step_seconds)
    : world_(std::make_unique<b2World>(ToB2(gravity))),
      step_(fixed_step_seconds > 0 ? fixed_step_seconds : 1.0f / 60) {}

// Defined here because the unique_ptr must see the complete b2World to delete it, and the header
// only declares the class.
PhysicsWorld::~PhysicsWorld() = default;

// Density is mass over the disc's area: mass 1 with radius 0.5 gives 1 / 0.785, about 1.27. The
// shape and definitions can be locals because Box2D copies them.
BodyId PhysicsWorld::AddCircle(const CircleBodyDef& def, GameObject* object) {
  b2BodyDef bd;
  bd.type = def.kinematic ? b2_kinematicBody : b2_dynamicBody;
  bd.position = ToB2(def.position);
  bd.fixedRotation = def.fixedRotation;
  bd.linearDamping = def.linearDamping;
  bd.angularDamping = def.angularDamping;
  b2Body* body = world_->CreateBody(&bd);

  b2CircleShape shape;
  shape.m_radius = def.radius;
  b2FixtureDef fd;
  fd.shape = &shape;
  // Box2D takes a density; the mass is what callers think in.
  fd.density = def.mass / (kPi * def.radius * def.radius);
  fd.friction = def.friction;
  fd.restitution = def.restitution;
  body->CreateFixture(&fd);

  // Identifiers count up and are not handed out again after Remove, so a stale one finds nothing
  // rather than a newer body.
  BodyId id = next_++;
  bodies_[id] = Record{body, object, true, def.radius, {}, 0};
  return id;
}

BodyId PhysicsWorld::AddStaticBox(const BoxBodyDef& def, GameObject* object) {
  b2BodyDef bd;
  bd.type = b2_staticBody;
  bd.position = ToB2(def.center);
  b2Body* body = world_->CreateBody(&bd);

  b2PolygonShape shape;
  shape.SetAsBox(def.halfExtents.x, def.halfExtents.y);
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.friction = def.friction;
  fd.restitution = def.restitution;
  body->CreateFixture(&fd);

  BodyId id = next_++;
  bodies_[id] = Record{body, object, false, 0, def.halfExtents, def.depth};
  return id;
}

void PhysicsWorld::Remove(BodyId body) {
  auto it = bodies_.find(body);
  if (it == bodies_.end()) return;
  // Destroying the body also frees its fixtures; it must come before the erase, which drops the
  // record holding the pointer.
  world_->DestroyBody(it->second.body);
  bodies_.erase(it);
}

const PhysicsWorld::Record* PhysicsWorld::Find(BodyId body) const {
  auto it = bodies_.find(body);
  return it == bodies_.end() ? nullptr : &it->second;
}

void PhysicsWorld::SetKinematic(BodyId body, bool kinematic) {
  const Record* r = Find(body);
  // Boxes are turned away here, so walls stay static.
  if (!r || !r->circle) return;
  b2Body* b = r->body;
  b2BodyType type = kinematic ? b2_kinematicBody : b2_dynamicBody;
  if (b->GetType() == type) return;
  // A frozen body may have been moved since the last step (a tween that
  // ended this frame): it resumes from where its object is now.
  if (!kinematic && r->object) {
    Vec3 p = r->object->WorldPosition();
    b->SetTransform({p.x, p.y}, b->GetAngle());
  }
  // SetType keeps the fixtures; a kinematic body with velocity would drift.
  b->SetType(type);
  b->SetLinearVelocity({0, 0});
  b->SetAngularVelocity(0);
  b->SetAwake(true);
}

bool PhysicsWorld::IsKinematic(BodyId body) const {
  const Record* r = Find(body);
  return r && r->body->GetType() == b2_kinematicBody;
}

void PhysicsWorld::ApplyImpulse(BodyId body, Vec2 impulse) {
  const Record* r = Find(body);
  if (!r || r->body->GetType() != b2_dynamicBody) return;
  // One NaN or infinite impulse would enter the velocity and then the position, and from there the
  // object.
  if (!std::isfinite(impulse.x) || !std::isfinite(impulse.y)) return;
  r->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void PhysicsWorld::SetPosition(BodyId body, Vec2 position) {
  const Record* r = Find(body);
  if (!r) return;
  r->body->SetTransform(ToB2(position), r->body->GetAngle());
  r->body->SetAwake(true);
}

Vec2 PhysicsWorld::Position(BodyId body) const {
  const Record* r = Find(body);
  return r ? FromB2(r->body->GetPosition()) : Vec2{};
}

Vec2 PhysicsWorld::Velocity(BodyId body) const {
  const Record* r = Find(body);
  return r ? FromB2(r->body->GetLinearVelocity()) : Vec2{};
}

bool PhysicsWorld::IsAwake(BodyId body) const {
  const Record* r = Find(body);
  return r && r->body->IsAwake();
}

int PhysicsWorld::Advance(double seconds) {
  // Written as a negation so that NaN is refused as well as zero and negative time.
  if (!(seconds > 0)) return 0;
  // With 1/60 s steps, 0.05 s runs three. 0.1 s runs the limit of four and leaves about 0.033 s,
  // more than a step, which is dropped; 0.08 s leaves about 0.013 s, which is kept for the next
  // call.
  carry_ += seconds;
  int steps = 0;
  // The epsilon keeps an exact 1/60 s frame from missing its step to rounding.
  while (carry_ + 1e-7 >= step_ && steps < kMaxStepsPerAdvance) {
    Step();
    carry_ -= step_;
    ++steps;
  }
  // A long stall is dropped, not replayed in a burst.
  if (steps == kMaxStepsPerAdvance && carry_ > step_) carry_ = 0;
  // A step granted by the epsilon can leave the carry slightly below zero.
  if (carry_ < 0) carry_ = 0;
  return steps;
}

void PhysicsWorld::Step() {
  PullFrozenFromObjects();
  world_->Step(step_, kVelocityIterations, kPositionIterations);
  PushMovingToObjects();
}

void PhysicsWorld::PullFrozenFromObjects() {
  for (auto& [id, r] : bodies_) {
    if (!r.object || r.body->GetType() != b2_kinematicBody) continue;
    Vec3 p = r.object->WorldPosition();
    b2Vec2 now = r.body->GetPosition();
    // Skips the SetTransform call, and the collision bookkeeping it causes, for frozen bodies that
    // have not moved.
    if (now.x == p.x && now.y == p.y) continue;
    r.body->SetTransform({p.x, p.y}, r.body->GetAngle());
  }
}

void PhysicsWorld::PushMovingToObjects() {
  for (auto& [id, r] : bodies_) {
    if (!r.object || r.body->GetType() != b2_dynamicBody || !r.body->IsAwake()) continue;
    b2Vec2 p = r.body->GetPosition();
    Vec3 at = r.object->WorldPosition();
    r.object->SetWorldPosition({p.x, p.y, at.z});
  }
}

std::optional<float> PhysicsWorld::Intersect(const Record& r, const Ray& ray) const {
  b2Vec2 p = r.body->GetPosition();
  if (r.circle) {
    // The object's position is used rather than the body's, so a frozen ball moved since the last
    // step is hit where its object is now.
    Vec3 centre = r.object ? r.object->WorldPosition() : Vec3{p.x, p.y, 0};
    return RaySphere(ray, centre, r.radius);
  }
  // The box needs no rotation because static bodies are created at angle 0 and SetPosition keeps
  // the angle.
  Vec3 lo{p.x - r.halfExtents.x, p.y - r.halfExtents.y, -r.depth / 2};
  Vec3 hi{p.x + r.halfExtents.x, p.y + r.halfExtents.y, r.depth / 2};
  return RayBox(ray, lo, hi);
}

std::optional<RayHit> PhysicsWorld::RayCast(const Ray& ray) const {
  std::optional<RayHit> best;
  for (const auto& [id, r] : bodies_) {
    auto t = Intersect(r, ray);
    // On equal distances the earlier body in the map, the one with the lower identifier, wins.
    if (!t || (best && *t >= best->distance)) continue;
    best = RayHit{r.object, id, *t, ray.origin + ray.direction * *t};
  }
  return best;
}

BodyId PhysicsWorld::QueryPoint(Vec2 point) const {
  for (const auto& [id, r] : bodies_) {
    for (const b2Fixture* f = r.body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->TestPoint(ToB2(point))) return id;
    }
  }
  return kNoBody;
}

GameObject* PhysicsWorld::ObjectOf(BodyId body) const {
  const Record* r = Find(body);
  return r ? r->object : nullptr;
}

}  // namespace kit
