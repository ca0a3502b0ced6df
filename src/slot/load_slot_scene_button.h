#pragma once
// The way into the slot from the game screen, and what the mission list and
// its badges know of the slot (ISlotEntry). It lives on an object of the
// game scene that outlives the mission list's rows, whose open button calls
// OpenSlot (its OnClick).
//
// OnClick: every canvas of the game scene that is enabled now is disabled
// (the game screen stops drawing and taking touches) and remembered, and
// the slot scene loads over the game. When the slot closes, the remembered
// canvases are enabled again. Canvases for which `staysEnabled` holds are
// left alone (overlays of the game scene that must show over the slot; the
// adverts need none: they live in the persistent scene).
#include <functional>
#include <memory>
#include <vector>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "pointsystem/ingame/view/i_slot_entry.h"
#include "slot/slot_scene_services.h"

namespace kit {
class Canvas;
}

namespace zorbel {

class LoadSlotSceneButton : public kit::Component, public ISlotEntry {
 public:
  using CanvasFilter = std::function<bool(const kit::GameObject&)>;

  explicit LoadSlotSceneButton(SlotSceneServices services, CanvasFilter staysEnabled = {})
      : _services(std::move(services)), _staysEnabled(std::move(staysEnabled)) {}

  // The button's click.
  void OnClick();

  // ISlotEntry
  int GetBadgeSlotCount() const override;
  const kit::Observable<int>& ObservableChangedCount() const override;
  void OpenSlot() override { OnClick(); }

  // What the slot scene is built with (SlotSceneInstaller finds it here).
  const SlotSceneServices& Services() const { return _services; }
  std::size_t DisabledCanvasCount() const { return _disabled.size(); }

  void OnDestroy() override;

 private:
  void RestoreCanvases();

  SlotSceneServices _services;
  CanvasFilter _staysEnabled;
  // Objects, not canvases: one may be destroyed while the slot is open.
  std::vector<std::weak_ptr<kit::GameObject>> _disabled;
  kit::Subscription _closed;
};

}  // namespace zorbel
