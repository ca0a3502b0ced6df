#pragma once
// The slot's sounds, from its phases: a tick as each reel stops and a
// fanfare when a prize is shown. Put on an object of the slot's scene; it
// finds the scene's slot manager when it starts.
#include "game/view/sound/sound_manager.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class SlotSoundCues : public kit::Component {
 public:
  // `sound` may be null (no sound service): nothing is played.
  explicit SlotSoundCues(SoundManager* sound) : _sound(sound) {}
  void Start() override;

 private:
  SoundManager* _sound;
  kit::Subscription _subscription;
};

}  // namespace zorbel
