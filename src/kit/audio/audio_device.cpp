/*
 * Opens SDL's sound output once and passes each request on to the mixer that fills it. SDL's
 * thread pulls samples through Callback while the game's calls change the same mixer through
 * Locked, which opens the device if needed and holds SDL's lock for the change. SetPaused and
 * FramesMixed check for an open device first, so neither of them causes it to open.
 */
#include "kit/audio/audio_device.h"
#include "kit/log/log.h"

#include <SDL.h>

namespace kit {

bool AudioDevice::Open() {
  // One attempt for good: after a failure each later call returns false here, without another try
  // or log line.
  if (tried_) return IsOpen();
  tried_ = true;
  // A hint of normal priority gives way to SDL_AUDIODRIVER in the environment.
  if (headless_) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    kit::log::Info("audio: no audio subsystem, sound is off: %s", SDL_GetError());
    return false;
  }
  owns_subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kRequestedRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the rate may differ from the request; SDL converts format and channel count itself, so
  // Callback can rely on stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    kit::log::Error("audio: cannot open an output device, sound is off: %s", SDL_GetError());
    return false;
  }
  sample_rate_ = have.freq;
  mixer_.SetSampleRate(sample_rate_);
  // A device opens paused, so the mixer has its rate before the first callback.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

AudioDevice::~AudioDevice() {
  // Closing ends the callbacks before mixer_ is destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (owns_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::SampleRate() {
  Open();
  return sample_rate_;
}

// Runs on SDL's audio thread with the device lock held.
void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  // 8 bytes a frame: 8192 bytes make 1024 frames.
  std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
  device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

template <typename F>
void AudioDevice::Locked(F&& f) {
  if (!Open()) return;  // closed: nothing would ever be heard
  SDL_LockAudioDevice(device_);
  f(mixer_);
  SDL_UnlockAudioDevice(device_);
}

std::uint64_t AudioDevice::FramesMixed() {
  if (!IsOpen()) return 0;
  std::uint64_t frames = 0;
  Locked([&frames](Mixer& m) { frames = m.FramesMixed(); });
  return frames;
}

void AudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  Locked([&](Mixer& m) { m.Play(std::move(clip), volume); });
}

void AudioDevice::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
  Locked([&](Mixer& m) { m.PlayMusic(std::move(clip), volume); });
}

void AudioDevice::StopMusic() {
  Locked([](Mixer& m) { m.StopMusic(); });
}

void AudioDevice::SetSoundEnabled(bool on) {
  Locked([on](Mixer& m) { m.SetSoundEnabled(on); });
}

void AudioDevice::SetMusicEnabled(bool on) {
  Locked([on](Mixer& m) { m.SetMusicEnabled(on); });
}

void AudioDevice::SetMasterVolume(float volume) {
  Locked([volume](Mixer& m) { m.SetMasterVolume(volume); });
}

void AudioDevice::SetPaused(bool paused) {
  if (!IsOpen()) {
    mixer_.SetPaused(paused);  // no audio thread yet
    return;
  }
  Locked([paused](Mixer& m) { m.SetPaused(paused); });
}

}  // namespace kit
