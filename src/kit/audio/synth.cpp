#include "kit/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kit/audio/sine_rotation.h"

namespace kit {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kNoiseSmoothing = 0.25f;  // share of the way to the next raw noise sample

// Level of the envelope at time t of a note lasting `length` seconds.
float EnvelopeAt(const Envelope& env, float t, float length) {
  float release_start = std::max(0.0f, length - env.release);
  auto held = [&env](float u) {
    if (u < env.attack) return env.attack > 0 ? u / env.attack : 1.0f;
    u -= env.attack;
    if (u < env.decay) return 1.0f - (1.0f - env.sustain) * (env.decay > 0 ? u / env.decay : 1.0f);
    return env.sustain;
  };
  if (t < release_start) return held(t);
  float level = held(release_start);
  float r = env.release > 0 ? (t - release_start) / env.release : 1.0f;
  return level * std::max(0.0f, 1.0f - r);
}

float Oscillator(Waveform waveform, float phase, std::uint32_t& noise) {
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0.0f;
}


}  // namespace

AudioClip Synth::Make(const Tone& tone) const {
  AudioClip clip;
  clip.sample_rate = sample_rate_;
  MixInto(clip, tone, 0.0f);
  return clip;
}

void Synth::MixInto(AudioClip& clip, const Tone& tone, float at_seconds) const {
  clip.sample_rate = sample_rate_;
  auto count = static_cast<std::size_t>(std::max(0.0f, tone.seconds) * sample_rate_);
  auto start = static_cast<std::size_t>(std::max(0.0f, at_seconds) * sample_rate_);
  if (clip.samples.size() < start + count) clip.samples.resize(start + count, 0.0f);
  float start_hz = std::max(1.0f, tone.start_hz), ratio = std::max(1.0f, tone.end_hz) / start_hz;
  // A tone of one pitch needs no glide per sample; a sine of one pitch is
  // a rotation by a fixed angle per sample, which costs a few multiplications
  // instead of a sine (the music is made of such notes at start-up).
  const bool steady = ratio == 1.0f;
  if (steady && tone.waveform == Waveform::Sine) {
    SineRotation sine(static_cast<double>(start_hz) / sample_rate_);
    for (std::size_t i = 0; i < count; ++i) {
      float t = static_cast<float>(i) / sample_rate_;
      clip.samples[start + i] += sine.Next() * EnvelopeAt(tone.envelope, t, tone.seconds) * tone.volume;
    }
    return;
  }
  float phase = 0.0f;
  std::uint32_t noise = 0x2545F491u;
  // Noise goes through a one-pole low-pass: a hiss rather than a crackle,
  // whose steps from sample to sample stay small.
  float smoothed = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / sample_rate_;
    float hz = steady ? start_hz : start_hz * std::pow(ratio, t / tone.seconds);
    float raw = Oscillator(tone.waveform, phase, noise);
    if (tone.waveform == Waveform::Noise) raw = smoothed += kNoiseSmoothing * (raw - smoothed);
    float value = raw * EnvelopeAt(tone.envelope, t, tone.seconds);
    clip.samples[start + i] += value * tone.volume;
    phase += hz / sample_rate_;
    phase -= std::floor(phase);
  }
}

AudioClip Synth::Connect(int pitch_step) const {
  int step = std::clamp(pitch_step, 0, 24);
  float hz = 660.0f * std::pow(2.0f, step / 12.0f);
  Tone tone{Waveform::Triangle, hz, hz * 1.12f, 0.11f, 0.5f, {0.003f, 0.03f, 0.5f, 0.06f}};
  return Make(tone);
}

AudioClip Synth::Merge() const {
  AudioClip clip;
  MixInto(clip, {Waveform::Sine, 520.0f, 170.0f, 0.2f, 0.7f, {0.002f, 0.06f, 0.35f, 0.1f}}, 0.0f);
  MixInto(clip, {Waveform::Noise, 1.0f, 1.0f, 0.05f, 0.2f, {0.004f, 0.02f, 0.3f, 0.025f}}, 0.0f);
  return clip;
}

AudioClip Synth::MusicLoop() const {
  // Four seconds: sixteen quarter-second notes of a pentatonic arpeggio that
  // all fade out before their slot ends, over a pad whose frequencies make a
  // whole number of cycles in the loop, so the end joins the start smoothly.
  constexpr float kLoop = 4.0f;
  constexpr float kNote = 0.25f;
  static constexpr float kNotes[16] = {523.25f, 659.25f, 783.99f, 880.0f,  783.99f, 659.25f, 587.33f, 659.25f,
                                       440.0f,  523.25f, 659.25f, 783.99f, 659.25f, 587.33f, 523.25f, 392.0f};
  AudioClip clip;
  clip.sample_rate = sample_rate_;
  clip.samples.assign(static_cast<std::size_t>(kLoop * sample_rate_), 0.0f);
  for (int i = 0; i < 16; ++i)
    MixInto(clip, {Waveform::Sine, kNotes[i], kNotes[i], kNote * 0.9f, 0.22f, {0.01f, 0.08f, 0.4f, 0.1f}}, i * kNote);
  const float pad[2] = {130.75f, 196.0f};  // each times kLoop is a whole number of cycles
  for (float hz : pad) {
    SineRotation sine(static_cast<double>(hz) / sample_rate_);
    for (float& sample : clip.samples) sample += 0.06f * sine.Next();
  }
  clip.samples.resize(static_cast<std::size_t>(kLoop * sample_rate_));
  return clip;
}

}  // namespace kit
