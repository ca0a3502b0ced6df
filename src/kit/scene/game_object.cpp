/*
 * Implements the scene tree's nodes: world placement, moves between parents, the per-frame
 * component calls and the end of an object. World values are computed on demand by recursion up to
 * the root, so nothing cached can go stale. A node is owned by its parent's child list or by its
 * scene, and Teardown ends a whole subtree before its memory is released.
 */
#include "kit/scene/game_object.h"

#include <algorithm>

#include "kit/scene/scene.h"
#include "kit/tween/tween_manager.h"

namespace kit {

Transform& Component::transform() const { return owner_->transform; }

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  Teardown();
  // Components go in the reverse order of adding: a later component may use
  // an earlier one until its own end.
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

Vec3 GameObject::WorldPosition() const {
  if (!parent_) return transform.localPosition;
  Vec3 s = parent_->WorldScale();
  Vec3 l = transform.localPosition;
  // Scale, then rotate, then move: under an unrotated parent at x = 10 with scale 2, local x = 1
  // gives 10 + 1 * 2 = 12.
  return parent_->WorldPosition() + parent_->WorldRotation().Rotate({l.x * s.x, l.y * s.y, l.z * s.z});
}

void GameObject::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    transform.localPosition = p;
    return;
  }
  Quat r = parent_->WorldRotation();
  // The conjugate, which equals the inverse only for a unit quaternion.
  Quat inv{-r.x, -r.y, -r.z, r.w};
  Vec3 d = inv.Rotate(p - parent_->WorldPosition());
  Vec3 s = parent_->WorldScale();
  // An axis with zero parent scale cannot be inverted, so its local coordinate becomes 0.
  transform.localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Vec3 GameObject::WorldScale() const {
  Vec3 s = transform.localScale;
  if (!parent_) return s;
  Vec3 p = parent_->WorldScale();
  return {s.x * p.x, s.y * p.y, s.z * p.z};
}

Quat GameObject::WorldRotation() const {
  if (!parent_) return transform.localRotation;
  return parent_->WorldRotation() * transform.localRotation;
}

RectTransform& GameObject::Rect() {
  if (!rect_) rect_.emplace();
  return *rect_;
}

Scene* GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

GameObject* GameObject::CreateChild(std::string name) {
  auto child = std::make_shared<GameObject>(std::move(name));
  child->parent_ = this;
  children_.push_back(child);
  return child.get();
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  std::shared_ptr<GameObject> self;
  // Fetched before detaching, because a child finds its scene through its parents.
  Scene* scene = GetScene();
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    if (it == sib.end()) return;
    // Takes shared ownership before the erase, which could otherwise destroy this object in the
    // middle of the call.
    self = *it;
    sib.erase(it);
  } else if (scene) {
    self = scene->ReleaseRoot(this);
  }
  if (!self) return;
  parent_ = parent;
  if (parent) {
    // Only roots store their scene; GetScene climbs to the root to find it.
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else if (scene) {
    scene->AdoptRoot(std::move(self));
  }
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
  if (it == sib.end()) return;
  auto self = *it;
  sib.erase(it);
  sib.push_back(std::move(self));
}

void GameObject::StartAndUpdate(float delta_seconds) {
  // Index loop: a component may add components while it runs.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Stays valid if Start or Update adds components: the vector may move its pointers, but not
    // the components themselves.
    Component* c = components_[i].get();
    if (!c->enabled || destroyed_) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
    }
    // Checked again because Start may have led to the object's destruction.
    if (!destroyed_) c->Update(delta_seconds);
  }
}

void GameObject::Teardown() {
  if (torn_down_) return;
  // Set before anything else, so the destructor's call or a nested one does not run OnDestroy
  // twice.
  torn_down_ = true;
  destroyed_ = true;
  // Children end first, while this object's components still exist.
  for (auto& c : children_) c->Teardown();
  for (auto c = components_.rbegin(); c != components_.rend(); ++c) (*c)->OnDestroy();
  routines_.StopAll();
  TweenManager::Main().KillTarget(this);
}

}  // namespace kit
