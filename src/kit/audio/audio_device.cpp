#include "kit/audio/audio_device.h"
#include "kit/log/log.h"

#include <SDL.h>

#include <cstdio>

namespace kit {

AudioDevice::AudioDevice(bool headless) {
  if (headless) SDL_SetHint("SDL_AUDIODRIVER", "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    kit::log::Info("audio: no audio subsystem, sound is off: %s", SDL_GetError());
    return;
  }
  owns_subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    kit::log::Error("audio: cannot open an output device, sound is off: %s", SDL_GetError());
    return;
  }
  sample_rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (owns_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on SDL's audio thread with the device lock held.
void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * 2);
  device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

template <typename F>
void AudioDevice::Locked(F&& f) {
  if (device_ == 0) return;  // closed: nothing would ever be heard
  SDL_LockAudioDevice(device_);
  f(mixer_);
  SDL_UnlockAudioDevice(device_);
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

}  // namespace kit
