#pragma once
// A loaded scene: a name and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

#include "kit/scene/game_object.h"

namespace kit {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  GameObject* CreateObject(std::string name);
  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
  GameObject* Find(std::string_view name) const;  // roots only

  // Every object of the tree, depth first, parents before children.
  void CollectObjects(std::vector<std::shared_ptr<GameObject>>& out) const;
  void Teardown();

 private:
  friend class GameObject;
  friend class SceneManager;
  void AdoptRoot(std::shared_ptr<GameObject> obj);
  std::shared_ptr<GameObject> ReleaseRoot(GameObject* obj);
  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace kit
