#include "kit/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace kit {

void Mixer::SetSampleRate(int sample_rate) {
  float rate = static_cast<float>(sample_rate > 0 ? sample_rate : 44100);
  fade_step_ = 1.0f / std::max(1.0f, kFadeSeconds * rate);
  release_coef_ = 1.0f - std::exp(-1.0f / (kReleaseSeconds * rate));
}

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  // Paused, an effect is dropped: played on return it would come late, and
  // a pile of them all at once.
  if (paused_ || !sound_enabled_ || !clip || clip->samples.empty()) return;
  if (ActiveVoices() >= kMaxVoices) {
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.target > 0; });
    if (oldest != voices_.end()) FadeOut(*oldest);
  }
  // Fading voices are bounded too: past twice the limit the oldest one ends.
  if (voices_.size() >= 2 * kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back({std::move(clip), 0, volume, false, 1.0f, 1.0f});
}

void Mixer::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
  StopMusic();
  if (!clip || clip->samples.empty()) return;
  // Music started while switched off waits, silent, for the switch.
  const float ramp = music_enabled_ ? 1.0f : 0.0f;
  music_ = {std::move(clip), 0, volume, true, ramp, ramp};
}

void Mixer::StopMusic() {
  if (!music_.clip) return;
  Voice old = std::move(music_);
  music_ = Voice{};
  if (old.ramp == 0) return;  // switched off and silent already: nothing to fade
  FadeOut(old);
  voices_.push_back(std::move(old));
}

void Mixer::StopAll() {
  for (Voice& voice : voices_) FadeOut(voice);
  StopMusic();
}

void Mixer::SetSoundEnabled(bool on) {
  sound_enabled_ = on;
  if (on) return;
  for (Voice& voice : voices_)
    if (!voice.loop) FadeOut(voice);
}

std::size_t Mixer::ActiveVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop && v.target > 0; }));
}

void Mixer::Mix(float* out, std::size_t frames) {
  std::fill(out, out + frames * 2, 0.0f);
  // Paused, the voices play on only while the fade to silence lasts; after
  // it nothing moves, so the music resumes where it went quiet.
  const std::size_t audible = paused_ ? std::min(frames, FramesToSilence()) : frames;
  if (audible > 0) {
    MixVoices(out, audible);
    RampPause(out, audible);
  }
  // Silent now: the effects (and any music still fading out) are over.
  if (paused_ && pause_gain_ == 0.0f) voices_.clear();
  Limit(out, frames);
  frames_mixed_ += frames;
}

void Mixer::MixVoices(float* out, std::size_t frames) {
  for (Voice& voice : voices_) MixVoice(voice, out, frames);
  std::erase_if(voices_, [](const Voice& v) {
    return (v.target == 0 && v.ramp == 0) || (!v.loop && v.position >= v.clip->samples.size());
  });
  if (music_.clip) {
    music_.target = music_enabled_ ? 1.0f : 0.0f;
    // Switched off and faded out, the music holds its place.
    if (music_.target > 0 || music_.ramp > 0) MixVoice(music_, out, frames);
  }
}

std::size_t Mixer::FramesToSilence() const {
  if (pause_gain_ <= 0.0f) return 0;
  return static_cast<std::size_t>(std::ceil(pause_gain_ / fade_step_));
}

void Mixer::RampPause(float* out, std::size_t frames) {
  if (!paused_ && pause_gain_ == 1.0f) return;
  const std::size_t to_silence = FramesToSilence();
  for (std::size_t i = 0; i < frames; ++i) {
    pause_gain_ = paused_ ? std::max(0.0f, pause_gain_ - fade_step_) : std::min(1.0f, pause_gain_ + fade_step_);
    out[i * 2] *= pause_gain_;
    out[i * 2 + 1] *= pause_gain_;
  }
  // The last step of the fade lands on silence exactly, whatever the rounding.
  if (paused_ && frames >= to_silence) pause_gain_ = 0.0f;
}

void Mixer::MixVoice(Voice& voice, float* out, std::size_t frames) {
  const std::vector<float>& samples = voice.clip->samples;
  const float gain = voice.volume * master_;
  for (std::size_t i = 0; i < frames; ++i) {
    if (voice.position >= samples.size()) {
      if (!voice.loop) return;
      voice.position = 0;
    }
    if (voice.ramp != voice.target) {
      voice.ramp = voice.ramp < voice.target ? std::min(voice.target, voice.ramp + fade_step_)
                                             : std::max(voice.target, voice.ramp - fade_step_);
      if (voice.ramp == 0.0f && voice.target == 0.0f) return;
    }
    float s = samples[voice.position++] * gain * voice.ramp;
    out[i * 2] += s;
    out[i * 2 + 1] += s;
  }
}

// A peak limiter without look-ahead: on a frame louder than the ceiling the
// gain drops at once to just what keeps it there (so nothing clips and no
// sample is squared off), then recovers over the release time.
void Mixer::Limit(float* out, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    float peak = std::max(std::fabs(out[i * 2]), std::fabs(out[i * 2 + 1]));
    float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (wanted < limiter_gain_) {
      limiter_gain_ = wanted;
    } else {
      limiter_gain_ += (wanted - limiter_gain_) * release_coef_;
    }
    out[i * 2] *= limiter_gain_;
    out[i * 2 + 1] *= limiter_gain_;
  }
}

}  // namespace kit
