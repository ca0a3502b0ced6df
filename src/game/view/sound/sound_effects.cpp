#include "game/view/sound/sound_effects.h"

#include <algorithm>
#include <cmath>

#include "kit/audio/synth.h"

namespace zorbel::effects {
namespace {

using kit::Envelope;
using kit::Tone;
using kit::Waveform;

// Effects are made of smooth tones (sines and triangles, pitches under about
// 800 Hz): however many pile up, no sample jumps far from the last, so they
// never click, and they still stand clear of the music.
float Hz(int pitch) { return 440.0f * std::pow(2.0f, static_cast<float>(pitch - 69) / 12.0f); }

Tone Blip(float hz, float seconds, float volume, float glideTo = 0) {
  return {Waveform::Sine, hz, glideTo > 0 ? glideTo : hz, seconds, volume, {0.004f, 0.04f, 0.5f, seconds * 0.6f}};
}

}  // namespace

kit::AudioClip Connect(int rate) {
  // A short rising pick.
  return kit::Synth(rate).Connect(4);
}

kit::AudioClip Merge(int level, int rate) {
  static constexpr int kScale[7] = {0, 2, 4, 5, 7, 9, 11};  // major scale steps
  const int step = std::clamp(level, 0, kMergeLevels - 1);
  // From C4 up the scale; past F5 the pitch holds and the pop grows fuller.
  const int pitch = std::min(60 + 12 * (step / 7) + kScale[step % 7], 77);
  const float hz = Hz(pitch);
  kit::Synth synth(rate);
  kit::AudioClip clip;
  clip.sample_rate = rate;
  // The landing's weight: a low thump under a pop that falls onto its note.
  synth.MixInto(clip, {Waveform::Sine, 120.0f, 55.0f, 0.12f, 0.45f, {0.002f, 0.05f, 0.3f, 0.06f}}, 0.0f);
  synth.MixInto(clip, {Waveform::Sine, hz * 1.4f, hz, 0.22f, 0.55f, {0.003f, 0.06f, 0.45f, 0.12f}}, 0.0f);
  synth.MixInto(clip, Blip(hz * 1.5f, 0.16f, 0.12f + 0.01f * static_cast<float>(std::min(step, 10))), 0.02f);
  return clip;
}

kit::AudioClip ItemUse(int rate) {
  kit::Synth synth(rate);
  kit::AudioClip clip;
  clip.sample_rate = rate;
  const int pitches[3] = {67, 72, 76};  // G4 C5 E5, quick and rising
  for (int i = 0; i < 3; ++i) synth.MixInto(clip, Blip(Hz(pitches[i]), 0.09f, 0.45f), 0.055f * static_cast<float>(i));
  return clip;
}

kit::AudioClip BigBall(int rate) {
  kit::Synth synth(rate);
  kit::AudioClip clip;
  clip.sample_rate = rate;
  const int run[4] = {60, 64, 67, 72};  // C4 E4 G4 C5, then the chord held
  for (int i = 0; i < 4; ++i) synth.MixInto(clip, Blip(Hz(run[i]), 0.12f, 0.45f), 0.09f * static_cast<float>(i));
  for (int pitch : {60, 64, 67, 72})
    synth.MixInto(clip, {Waveform::Triangle, Hz(pitch), Hz(pitch), 0.7f, 0.14f, {0.01f, 0.1f, 0.6f, 0.35f}}, 0.36f);
  return clip;
}

kit::AudioClip ReelStop(int rate) {
  kit::Synth synth(rate);
  kit::AudioClip clip;
  clip.sample_rate = rate;
  synth.MixInto(clip, {Waveform::Sine, 260.0f, 140.0f, 0.06f, 0.5f, {0.002f, 0.02f, 0.3f, 0.03f}}, 0.0f);
  return clip;
}

kit::AudioClip SlotWin(int rate) {
  kit::Synth synth(rate);
  kit::AudioClip clip;
  clip.sample_rate = rate;
  const int run[6] = {60, 62, 64, 67, 69, 72};
  for (int i = 0; i < 6; ++i) synth.MixInto(clip, Blip(Hz(run[i]), 0.09f, 0.4f), 0.07f * static_cast<float>(i));
  for (int pitch : {60, 64, 67, 72, 76})
    synth.MixInto(clip, {Waveform::Triangle, Hz(pitch), Hz(pitch), 0.8f, 0.12f, {0.01f, 0.1f, 0.6f, 0.4f}}, 0.45f);
  return clip;
}

}  // namespace zorbel::effects
