#pragma once
// Builds the game's sounds in code, so no audio files are needed: simple
// oscillators shaped by an attack-decay-sustain-release envelope, and the
// three clips the game uses. Deterministic: the same call gives the same
// samples (the noise generator has a fixed seed).
#include "kit/audio/audio_clip.h"

namespace kit {

// Noise is white noise through a gentle low-pass (small steps, no crackle).
enum class Waveform { Sine, Square, Triangle, Noise };

// Envelope times in seconds; sustain is a level 0..1 held until the release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.05f;
};

struct Tone {
  Waveform waveform = Waveform::Sine;
  float start_hz = 440.0f;
  float end_hz = 440.0f;  // pitch glides exponentially from start to end
  float seconds = 0.2f;   // whole length including the release
  float volume = 0.8f;    // peak level 0..1
  Envelope envelope;
};

class Synth {
 public:
  explicit Synth(int sample_rate = 44100) : sample_rate_(sample_rate > 0 ? sample_rate : 44100) {}

  AudioClip Make(const Tone& tone) const;
  // Adds `tone` into `clip` starting at `at_seconds`, growing the clip if needed.
  void MixInto(AudioClip& clip, const Tone& tone, float at_seconds) const;

  // Short blip for adding a ball to the chain; each step of `pitch_step`
  // (the chain length so far, 0 and up) raises it a semitone, up to two octaves.
  AudioClip Connect(int pitch_step) const;
  // A soft pop with a noise burst, for a merge.
  AudioClip Merge() const;
  // A gentle loop of a few seconds (a pentatonic arpeggio over a pad) whose
  // end meets its start without a click.
  AudioClip MusicLoop() const;

  int SampleRate() const { return sample_rate_; }

 private:
  int sample_rate_;
};

}  // namespace kit
