/*
 * Keeps the one open flag and the opening number that all callers share, and publishes the loaded
 * and closed events. A request sets the flag at once, before the scene has loaded, so a second
 * request in between is refused.
 */
#include "slot/slot_scene_util.h"

#include "kit/scene/scene_manager.h"

namespace zorbel {
namespace {

bool g_open = false;
int g_opening = 0;  // counts the requested openings

// A local static is built on first use, so subscribing works however early it happens.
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
  ++g_opening;
  kit::SceneManager::Main().LoadScene(kSceneName, kit::LoadSceneMode::Additive);
  return true;
}

void SlotSceneUtil::CloseSlotScene() {
  if (!g_open) return;
  // Cleared before the event goes out, so a subscriber sees the slot as closed and may open it
  // again. It also keeps NotifyDestroyed from publishing the same close twice.
  g_open = false;
  kit::SceneManager::Main().UnloadScene(kSceneName);
  Closed().OnNext({});
}

bool SlotSceneUtil::IsOpen() { return g_open; }

int SlotSceneUtil::NotifyLoaded() {
  Loaded().OnNext({});
  return g_opening;
}

void SlotSceneUtil::NotifyDestroyed(int opening) {
  // If opening 1 is closed and opening 2 requested before scene 1 ends, the late call brings 1
  // against 2 and leaves the new slot open.
  if (!g_open || opening != g_opening) return;
  g_open = false;
  Closed().OnNext({});
}

const kit::Observable<kit::Unit>& SlotSceneUtil::OnLoaded() { return Loaded(); }
const kit::Observable<kit::Unit>& SlotSceneUtil::OnClosed() { return Closed(); }

}  // namespace zorbel
