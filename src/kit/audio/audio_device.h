#pragma once
// The SDL audio output with its mixer. The device opens on first use (the
// first clip, or the first question about its sample rate), not when it is
// made, so a start-up's first frame never waits for the sound system.
// Opening can fail (no sound card, a server without audio): the device then
// stays silent and every call is a harmless no-op, logged once.
//
// Headless runs use SDL's dummy driver unless SDL_AUDIODRIVER names another
// in the environment (`disk` with SDL_DISKAUDIOFILE=FILE writes what is
// played to FILE: raw interleaved stereo 32-bit float at SampleRate()).
//
// Threads: SDL mixes on its own audio thread; every call here locks the
// device (SDL_LockAudioDevice) around the mixer, so it is safe from the main
// thread. Lifetime: one per process, destroyed before SDL quits.
#include <cstdint>
#include <memory>

#include "kit/audio/audio_clip.h"
#include "kit/audio/mixer.h"

namespace kit {

class AudioDevice {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kBufferFrames = 1024;

  // headless: use the dummy driver (silent, but the mixer still runs).
  explicit AudioDevice(bool headless) : headless_(headless) {}
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the device now if it has not been tried yet; true when it is open.
  bool Open();
  bool IsOpen() const { return device_ != 0; }
  // The rate the device is opened with; it may settle on another.
  static constexpr int kRequestedRate = 44100;
  // Sample rate the clips should be made at (the device's; 44100 if it
  // cannot open). Opens the device.
  int SampleRate();
  // Output frames mixed so far: the stream position a clip played now
  // starts at (within one buffer). 0 before the device opens.
  std::uint64_t FramesMixed();

  void Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume = 0.5f);
  void StopMusic();
  void SetSoundEnabled(bool on);
  void SetMusicEnabled(bool on);
  void SetMasterVolume(float volume);
  // The app in the background: the output fades to silence and effects are
  // dropped until it is back (see Mixer). Does not open the device; a
  // device opened later starts in the state set here.
  void SetPaused(bool paused);
  bool Paused() const { return mixer_.Paused(); }  // set on the main thread only

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);
  template <typename F>
  void Locked(F&& f);

  bool headless_;
  bool tried_ = false;
  unsigned device_ = 0;  // SDL_AudioDeviceID
  int sample_rate_ = kRequestedRate;
  bool owns_subsystem_ = false;
  Mixer mixer_;
};

}  // namespace kit
