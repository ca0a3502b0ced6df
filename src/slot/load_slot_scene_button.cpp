/*
 * Hides the game scene's enabled canvases while the slot is open and brings back those that still
 * exist afterwards. OnClick subscribes to the close event, disables and records the canvases, then
 * asks for the slot scene. RestoreCanvases runs on that event, or at once when loading is refused,
 * and ends the subscription.
 */
#include "slot/load_slot_scene_button.h"

#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene.h"
#include "kit/ui/canvas.h"
#include "slot/slot_scene_util.h"
#include "slot/slot_util.h"

namespace zorbel {

void LoadSlotSceneButton::OnClick() {
  if (SlotSceneUtil::IsOpen()) return;
  kit::Scene* scene = gameObject().GetScene();
  if (!scene) return;
  _closed = SlotSceneUtil::OnClosed().Subscribe([this](const kit::Unit&) { RestoreCanvases(); });
  std::vector<std::shared_ptr<kit::GameObject>> objects;
  scene->CollectObjects(objects);
  for (const auto& object : objects) {
    if (object->IsDestroyed()) continue;
    auto* canvas = object->GetComponent<kit::Canvas>();
    // A canvas that is already off is not recorded, so closing the slot does not switch it on.
    if (!canvas || !canvas->enabled) continue;
    if (_staysEnabled && _staysEnabled(*object)) continue;
    canvas->enabled = false;
    _disabled.push_back(object);
  }
  if (!SlotSceneUtil::LoadSlotScene()) {
    kit::log::Warning("slot: the slot scene is already open");
    RestoreCanvases();
  }
}

void LoadSlotSceneButton::RestoreCanvases() {
  for (const auto& weak : _disabled) {
    auto object = weak.lock();
    if (!object || object->IsDestroyed()) continue;
    if (auto* canvas = object->GetComponent<kit::Canvas>()) canvas->enabled = true;
  }
  _disabled.clear();
  _closed.Dispose();
}

int LoadSlotSceneButton::GetBadgeSlotCount() const { return SlotUtil::GetBadgeSlotCount(); }

const kit::Observable<int>& LoadSlotSceneButton::ObservableChangedCount() const { return SlotUtil::OnChangedCount(); }

// The close callback captures this component, so the subscription must not outlive it.
void LoadSlotSceneButton::OnDestroy() { _closed.Dispose(); }

}  // namespace zorbel
