#pragma once
// Where SoundManager sends its sounds: the engine's audio device in the game,
// a recorder in tests. Clips are shared read-only with the mixer.
#include <memory>

#include "kit/audio/audio_clip.h"

namespace zorbel {

class ISoundOutput {
 public:
  virtual ~ISoundOutput() = default;
  // Sample rate the clips should be synthesised at.
  virtual int SampleRate() const = 0;
  // Plays once, over whatever else is playing.
  virtual void PlayOnce(std::shared_ptr<const kit::AudioClip> clip) = 0;
  // Replaces the music and loops it until StopMusic.
  virtual void PlayMusic(std::shared_ptr<const kit::AudioClip> clip) = 0;
  virtual void StopMusic() = 0;
};

}  // namespace zorbel
