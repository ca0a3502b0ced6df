#include "slot/slot_scene_util.h"

#include "kit/scene/scene_manager.h"

namespace zorbel {
namespace {

bool g_open = false;

kit::Subject<kit::Unit>& Loaded() {
  static kit::Subject<kit::Unit> subject;
  return subject;
}
kit::Subject<kit::Unit>& Closed() {
  static kit::Subject<kit::Unit> subject;
  return subject;
}

}  // namespace

bool SlotSceneUtil::LoadSlotScene() {
  if (g_open) return false;
  g_open = true;
  kit::SceneManager::Main().LoadScene(kSceneName, kit::LoadSceneMode::Additive);
  return true;
}

void SlotSceneUtil::CloseSlotScene() {
  if (!g_open) return;
  g_open = false;
  kit::SceneManager::Main().UnloadScene(kSceneName);
  Closed().OnNext({});
}

bool SlotSceneUtil::IsOpen() { return g_open; }

void SlotSceneUtil::NotifyLoaded() { Loaded().OnNext({}); }

const kit::Observable<kit::Unit>& SlotSceneUtil::OnLoaded() { return Loaded(); }
const kit::Observable<kit::Unit>& SlotSceneUtil::OnClosed() { return Closed(); }

}  // namespace zorbel
