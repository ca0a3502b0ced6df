/*
 * Queues scene changes and object destruction, and carries them out at fixed points of Update. A
 * frame flushes the destroy queue, applies pending loads and unloads, gathers the objects of the
 * persistent and loaded scenes, runs their updates and routines, then flushes again. The scene
 * trees own the objects; the destroy queue holds weak references, so an object already freed with
 * its scene is skipped.
 */
#include "kit/scene/scene_manager.h"
#include "kit/log/log.h"

#include <algorithm>
#include <cstdio>

namespace kit {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(kPersistentSceneName)) {}

SceneManager::~SceneManager() { Clear(); }

SceneManager& SceneManager::Main() {
  static SceneManager m;
  return m;
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { pending_.push_back({true, name, mode}); }

void SceneManager::UnloadScene(const std::string& name) { pending_.push_back({false, name, LoadSceneMode::Additive}); }

Scene* SceneManager::GetScene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  if (name == kPersistentSceneName) return persistent_.get();
  return nullptr;
}

Scene* SceneManager::ActiveScene() const { return scenes_.empty() ? persistent_.get() : scenes_.back().get(); }

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

std::vector<std::string> SceneManager::LoadedSceneNames() const {
  std::vector<std::string> out;
  for (auto& s : scenes_) out.push_back(s->Name());
  return out;
}

std::vector<Scene*> SceneManager::AllScenes() const {
  std::vector<Scene*> out{persistent_.get()};
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) { MoveToScene(obj, *persistent_); }

void SceneManager::MoveToScene(GameObject* obj, Scene& scene) {
  if (!obj) return;
  while (obj->Parent()) obj = obj->Parent();  // the engine moves the whole root
  Scene* from = obj->GetScene();
  if (!from || from == &scene) return;
  auto keep = from->ReleaseRoot(obj);
  if (keep) scene.AdoptRoot(std::move(keep));
}

void SceneManager::MarkDestroyed(GameObject& obj) {
  obj.destroyed_ = true;
  for (auto& c : obj.children_) MarkDestroyed(*c);
}

void SceneManager::Destroy(GameObject* obj) {
  if (!obj || obj->IsDestroyed()) return;
  // The whole subtree is marked at once, so lookups and the rest of the frame pass over it
  // although it leaves its tree only in FlushDestroyed.
  MarkDestroyed(*obj);
  destroy_queue_.push_back(obj->weak_from_this());
}

GameObject* SceneManager::FindObject(std::string_view name) const {
  for (Scene* s : AllScenes()) {
    std::vector<std::shared_ptr<GameObject>> objs;
    s->CollectObjects(objs);
    for (auto& o : objs)
      if (o->Name() == name && !o->IsDestroyed()) return o.get();
  }
  return nullptr;
}

void SceneManager::ApplyPending() {
  // Taking the queue out first means a load requested by a builder or during a teardown waits for
  // the next call instead of changing the list being walked.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) {
    if (!p.load) {
      auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->Name() == p.name; });
      if (it != scenes_.end()) {
        auto gone = std::move(*it);
        scenes_.erase(it);
        gone->Teardown();
      }
      continue;
    }
    auto b = builders_.find(p.name);
    // An unknown name is turned away before the Single branch, so a failed load leaves the current
    // scenes in place.
    if (b == builders_.end()) {
      kit::log::Info("Scene '%s' couldn't be loaded: it is not registered", p.name.c_str());
      continue;
    }
    if (p.mode == LoadSceneMode::Single) {
      auto old = std::move(scenes_);
      scenes_.clear();
      for (auto& s : old) s->Teardown();
    }
    // The scene joins the list before its builder runs, so ActiveScene() already answers it inside
    // the builder.
    scenes_.push_back(std::make_unique<Scene>(p.name));
    Scene* scene = scenes_.back().get();
    b->second(*scene);
  }
}

void SceneManager::Update(float delta_seconds) {
  FlushDestroyed();  // destroyed between frames: gone before this frame runs
  ApplyPending();
  // These shared pointers keep every gathered object alive through both loops. Objects created
  // meanwhile are not in the list and first run next frame.
  std::vector<std::shared_ptr<GameObject>> objs;
  for (Scene* s : AllScenes()) s->CollectObjects(objs);
  for (auto& o : objs)
    if (!o->IsDestroyed() && o->ActiveInHierarchy()) o->StartAndUpdate(delta_seconds);
  for (auto& o : objs)
    if (!o->IsDestroyed()) o->TickRoutines();
  FlushDestroyed();
}

void SceneManager::FlushDestroyed() {
  // Objects destroyed during a teardown below land in the emptied queue and wait for the next
  // flush.
  auto queue = std::move(destroy_queue_);
  destroy_queue_.clear();
  for (auto& w : queue) {
    auto o = w.lock();
    if (!o) continue;
    o->Teardown();
    if (o->Parent()) {
      auto& sib = o->Parent()->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    } else if (Scene* s = o->GetScene()) {
      s->ReleaseRoot(o.get());
    }
  }
}

void SceneManager::Clear() {
  pending_.clear();
  for (auto& s : scenes_) s->Teardown();
  scenes_.clear();
  // The persistent scene is emptied but kept, and builders stay registered, so scenes can be
  // loaded again afterwards.
  persistent_->Teardown();
  destroy_queue_.clear();
}

}  // namespace kit
