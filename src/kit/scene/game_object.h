#pragma once
// A node of the scene tree: a name, a tag, a transform, an optional anchored
// UI rectangle, children it owns, components and the routines it started.
// Destroy is deferred to the end of the frame (see SceneManager::Destroy);
// destruction ends the components (OnDestroy), the routines and the tweens of
// the object and of all its children.
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/scene/transform.h"

namespace kit {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  bool ActiveInHierarchy() const;
  bool IsDestroyed() const { return destroyed_; }

  Transform transform;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  Vec3 WorldScale() const;
  Quat WorldRotation() const;

  // UI placement; created on first use.
  RectTransform& Rect();
  bool HasRect() const { return rect_.has_value(); }
  const RectTransform* RectOrNull() const { return rect_ ? &*rect_ : nullptr; }

  GameObject* Parent() const { return parent_; }
  Scene* GetScene() const;
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  GameObject* CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: a root of its scene).
  void SetParent(GameObject* parent);
  GameObject* FindChild(std::string_view name) const;  // direct children only
  int SiblingIndex() const;
  void SetAsLastSibling();

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    raw->Awake();
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Scheduler& Routines() { return routines_; }

  // Frame hooks, called by the scene manager.
  void StartAndUpdate(float delta_seconds);
  void TickRoutines() { routines_.Tick(); }
  // Ends components, routines and tweens of this object and its children.
  void Teardown();

 private:
  friend class Scene;
  friend class SceneManager;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyed_ = false;
  bool torn_down_ = false;
  std::optional<RectTransform> rect_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Scheduler routines_;
};

template <class T>
RoutineHandle Component::StartRoutine(Task<T> task) {
  return owner_->Routines().Start(std::move(task));
}

}  // namespace kit
