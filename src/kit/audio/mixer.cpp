#include "kit/audio/mixer.h"

#include <algorithm>

namespace kit {

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!sound_enabled_ || !clip || clip->samples.empty()) return;
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back({std::move(clip), 0, volume});
}

void Mixer::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
  if (clip && clip->samples.empty()) clip.reset();
  music_ = {std::move(clip), 0, volume};
}

void Mixer::StopAll() {
  voices_.clear();
  StopMusic();
}

void Mixer::SetSoundEnabled(bool on) {
  sound_enabled_ = on;
  if (!on) voices_.clear();
}

void Mixer::Mix(float* out, std::size_t frames) {
  std::fill(out, out + frames * 2, 0.0f);
  for (Voice& voice : voices_) MixVoice(voice, out, frames, false);
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
  if (music_.clip && music_enabled_) MixVoice(music_, out, frames, true);
  for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::MixVoice(Voice& voice, float* out, std::size_t frames, bool loop) {
  const std::vector<float>& samples = voice.clip->samples;
  float gain = voice.volume * master_;
  for (std::size_t i = 0; i < frames; ++i) {
    if (voice.position >= samples.size()) {
      if (!loop) return;
      voice.position = 0;
    }
    float s = samples[voice.position++] * gain;
    out[i * 2] += s;
    out[i * 2 + 1] += s;
  }
}

}  // namespace kit
