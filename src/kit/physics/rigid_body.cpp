/*
 * Ties a circle body's lifetime to a scene object and forwards calls to the world by identifier.
 * The world is held weakly, so once it is gone each call does nothing or returns an empty value.
 */
#include "kit/physics/rigid_body.h"

#include "kit/scene/game_object.h"

namespace kit {

void RigidBody::Awake() {
  auto world = world_.lock();
  if (!world) return;
  Vec3 p = gameObject().WorldPosition();
  CircleBodyDef def = def_;
  def.position = {p.x, p.y};
  id_ = world->AddCircle(def, &gameObject());
}

void RigidBody::OnDestroy() {
  if (auto world = world_.lock()) world->Remove(id_);
  id_ = kNoBody;
}

void RigidBody::SyncFromObject() {
  auto world = world_.lock();
  if (!world) return;
  Vec3 p = gameObject().WorldPosition();
  // Without this, the next step would write an awake dynamic body's old position back over the
  // object's.
  world->SetPosition(id_, {p.x, p.y});
}

void RigidBody::SetKinematic(bool kinematic) {
  if (auto world = world_.lock()) world->SetKinematic(id_, kinematic);
}

bool RigidBody::IsKinematic() const {
  auto world = world_.lock();
  return world && world->IsKinematic(id_);
}

void RigidBody::AddImpulse(Vec2 impulse) {
  if (auto world = world_.lock()) world->ApplyImpulse(id_, impulse);
}

Vec2 RigidBody::Velocity() const {
  auto world = world_.lock();
  return world ? world->Velocity(id_) : Vec2{};
}

}  // namespace kit
