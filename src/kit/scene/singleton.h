#pragma once
// Base of the single-instance service components. `Instance()` answers the one
// live T: the cached one, else the first T found in the loaded scenes, else a
// new object "<T>(Singleton)" carrying a new T. The first T to wake keeps
// itself across scene loads; any later T destroys its own object at wake.
// Once the instance is destroyed (the app is quitting) `Instance()` answers
// nullptr for the rest of the run.
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/type_name.h"

namespace kit {

template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (quitting_) return nullptr;
    if (instance_) return instance_;
    if (T* found = SceneManager::Main().FindObjectOfType<T>()) {
      instance_ = found;
      return instance_;
    }
    GameObject* obj = SceneManager::Main().ActiveScene()->CreateObject(TypeName<T>() + "(Singleton)");
    T* made = obj->AddComponent<T>();
    if (!instance_) instance_ = made;
    return instance_;
  }
  static bool IsCreated() { return created_; }
  static bool IsQuitting() { return quitting_; }

  // Forget the instance and flags (tests and a full restart of the app).
  static void ResetForTests() {
    instance_ = nullptr;
    created_ = false;
    quitting_ = false;
  }

  void Awake() override {
    if (created_ && instance_ != this) {
      duplicate_ = true;
      SceneManager::Main().Destroy(&gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
    created_ = true;
    SceneManager::Main().DontDestroyOnLoad(&gameObject());
  }

  void OnDestroy() override {
    // Only the live instance going away means the app is quitting; a
    // duplicate that removed itself at wake must not switch the service off.
    if (duplicate_) return;
    quitting_ = true;
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  // True for a second T that destroyed itself at wake; derived Awake and
  // OnDestroy should do nothing then.
  bool IsDuplicate() const { return duplicate_; }

 private:
  inline static T* instance_ = nullptr;
  inline static bool created_ = false;
  inline static bool quitting_ = false;
  bool duplicate_ = false;
};

}  // namespace kit
