#pragma once
// Opening and closing the "Slot" scene over the game: the scene loads
// additively (at the start of the next frame); OnLoaded fires when its
// build is done, OnClosed when it is asked to unload. One slot at a time.
#include "kit/stream/observable.h"
#include "kit/stream/subject.h"

namespace zorbel {

class SlotSceneUtil {
 public:
  static constexpr const char* kSceneName = "Slot";

  // Asks for the scene; false (nothing happens) while a slot is open.
  static bool LoadSlotScene();
  // Asks for the unload and publishes OnClosed; nothing when none is open.
  static void CloseSlotScene();
  static bool IsOpen();

  // Called by the scene's builder when it is done; the number tells this
  // opening from later ones.
  static int NotifyLoaded();
  // Called when the scene of opening `opening` ends. A scene that ends
  // without CloseSlotScene (a load that replaced every scene) counts as
  // closed, so the slot can be opened again.
  static void NotifyDestroyed(int opening);

  static const kit::Observable<kit::Unit>& OnLoaded();
  static const kit::Observable<kit::Unit>& OnClosed();
};

}  // namespace zorbel
