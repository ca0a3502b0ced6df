#pragma once
// A behaviour attached to a scene object. The object calls Awake when the
// component is added, Start before its first Update, Update once per frame
// (with the scaled frame time in seconds) while the object is active and the
// component enabled, and OnDestroy when the object is destroyed.
#include "kit/routine/scheduler.h"

namespace kit {

class GameObject;
struct Transform;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*delta_seconds*/) {}
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled = true;

  // Starts a routine owned by this component's object: it ends when the
  // object is destroyed.
  template <class T>
  RoutineHandle StartRoutine(Task<T> task);

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool started_ = false;
};

}  // namespace kit
