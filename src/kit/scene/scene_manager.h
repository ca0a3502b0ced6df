#pragma once
// Named scenes, loaded from registered builders (plain C++ composition roots).
// Loads and unloads take effect at the start of the next frame's Update, as
// on the engines the game was designed for; a single load replaces every
// loaded scene except the persistent one that holds objects kept across loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/scene/scene.h"

namespace kit {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  SceneManager();
  ~SceneManager();
  static SceneManager& Main();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(const std::string& name);
  bool HasPendingLoads() const { return !pending_.empty(); }

  Scene* GetScene(const std::string& name) const;
  Scene* ActiveScene() const;  // the last scene loaded that is still loaded
  Scene& Persistent() { return *persistent_; }
  std::vector<Scene*> LoadedScenes() const;  // in load order, without the persistent one
  std::vector<std::string> LoadedSceneNames() const;

  // Keeps a root object alive across scene loads.
  void DontDestroyOnLoad(GameObject* obj);
  // Moves a root object into `scene` (it then ends with that scene).
  void MoveToScene(GameObject* obj, Scene& scene);
  // Destroyed at the end of this frame's Update; between frames, at the end
  // of the next one.
  void Destroy(GameObject* obj);

  template <class T>
  T* FindObjectOfType() const {
    for (Scene* s : AllScenes()) {
      std::vector<std::shared_ptr<GameObject>> objs;
      s->CollectObjects(objs);
      for (auto& o : objs) {
        if (o->IsDestroyed()) continue;
        if (auto* t = o->GetComponent<T>()) return t;
      }
    }
    return nullptr;
  }
  GameObject* FindObject(std::string_view name) const;  // any depth, first match

  // One frame: pending scene changes, Start and Update of components, routines,
  // then deferred destruction.
  void Update(float delta_seconds);
  // Tears down every scene (quit, tests).
  void Clear();

  std::vector<Scene*> AllScenes() const;  // persistent first

 private:
  void ApplyPending();
  void FlushDestroyed();
  static void MarkDestroyed(GameObject& obj);
  struct Pending {
    bool load;
    std::string name;
    LoadSceneMode mode;
  };
  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Pending> pending_;
  std::vector<std::weak_ptr<GameObject>> destroy_queue_;
};

}  // namespace kit
