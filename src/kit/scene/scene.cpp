/*
 * Keeps a scene's root objects in an owning list and walks their trees on request. Objects enter
 * through AdoptRoot, which points them back at the scene, and leave through ReleaseRoot or all
 * together in Teardown.
 */
#include "kit/scene/scene.h"

#include <algorithm>

namespace kit {

Scene::~Scene() { Teardown(); }

GameObject* Scene::CreateObject(std::string name) {
  auto obj = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  AdoptRoot(std::move(obj));
  return raw;
}

GameObject* Scene::Find(std::string_view name) const {
  for (auto& r : roots_)
    if (r->Name() == name && !r->IsDestroyed()) return r.get();
  return nullptr;
}

namespace {
void Collect(const std::shared_ptr<GameObject>& o, std::vector<std::shared_ptr<GameObject>>& out) {
  out.push_back(o);
  for (auto& c : o->Children()) Collect(c, out);
}
}  // namespace

void Scene::CollectObjects(std::vector<std::shared_ptr<GameObject>>& out) const {
  for (auto& r : roots_) Collect(r, out);
}

void Scene::Teardown() {
  for (auto& r : roots_) r->Teardown();
  roots_.clear();
}

void Scene::AdoptRoot(std::shared_ptr<GameObject> obj) {
  obj->scene_ = this;
  obj->parent_ = nullptr;
  roots_.push_back(std::move(obj));
}

std::shared_ptr<GameObject> Scene::ReleaseRoot(GameObject* obj) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& r) { return r.get() == obj; });
  if (it == roots_.end()) return nullptr;
  // This copy is taken before the erase, so the object outlives its list entry and the caller
  // decides whether it moves to another scene or is let go.
  auto keep = *it;
  roots_.erase(it);
  keep->scene_ = nullptr;
  return keep;
}

}  // namespace kit
