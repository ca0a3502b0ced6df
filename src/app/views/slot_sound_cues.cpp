/*
 * Plays slot sounds from phase changes; without a slot manager or a sound service it subscribes to
 * nothing and stays silent.
 */
#include "app/views/slot_sound_cues.h"

#include "kit/scene/scene_manager.h"
#include "slot/slot_manager.h"

namespace zorbel {

void SlotSoundCues::Start() {
  auto* slot = kit::SceneManager::Main().FindObjectOfType<SlotManager>();
  if (!slot || !_sound) return;
  // The handler captures this copy rather than the component, so the sound manager must outlive
  // the subscription.
  SoundManager* sound = _sound;
  _subscription = slot->OnChangedPhase().Subscribe([sound](const SlotPhase& phase) {
    switch (phase) {
      // Leaving a reel's wait is that reel stopping.
      case SlotPhase::WaitStop2nd:
      case SlotPhase::WaitStop3rd:
      case SlotPhase::ShowResult:
        sound->PlaySe(SeType::ReelStop);
        break;
      case SlotPhase::ShowResultPopup:
        sound->PlaySe(SeType::SlotWin);
        break;
      default:
        break;
    }
  });
}

}  // namespace zorbel
