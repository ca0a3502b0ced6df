#pragma once
// The SDL audio output with its mixer. Opening can fail (no sound card, a
// server without audio): the device then stays silent and every call is a
// harmless no-op, logged once. Headless runs use SDL's dummy driver.
//
// Threads: SDL mixes on its own audio thread; every call here locks the
// device (SDL_LockAudioDevice) around the mixer, so it is safe from the main
// thread. Lifetime: one per process, destroyed before SDL quits.
#include <memory>

#include "kit/audio/audio_clip.h"
#include "kit/audio/mixer.h"

namespace kit {

class AudioDevice {
 public:
  // headless: use the dummy driver (silent, but the mixer still runs).
  explicit AudioDevice(bool headless);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsOpen() const { return device_ != 0; }
  // Sample rate the clips should be made at (the device's; 44100 if closed).
  int SampleRate() const { return sample_rate_; }

  void Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume = 0.5f);
  void StopMusic();
  void SetSoundEnabled(bool on);
  void SetMusicEnabled(bool on);
  void SetMasterVolume(float volume);

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);
  template <typename F>
  void Locked(F&& f);

  unsigned device_ = 0;  // SDL_AudioDeviceID
  int sample_rate_ = 44100;
  bool owns_subsystem_ = false;
  Mixer mixer_;
};

}  // namespace kit
