#pragma once
// Sound output through the running engine's audio device. Without an engine
// (unit tests, tools) every call does nothing.
#include "game/view/sound/i_sound_output.h"

namespace zorbel {

class EngineSoundOutput : public ISoundOutput {
 public:
  int SampleRate() const override;
  void PlayOnce(std::shared_ptr<const kit::AudioClip> clip) override;
  void PlayMusic(std::shared_ptr<const kit::AudioClip> clip) override;
  void StopMusic() override;
};

}  // namespace zorbel
