#pragma once
// The software mixer behind the audio device: any number of one-shot voices
// and one looping music voice, summed into interleaved stereo float and kept
// in range by a peak limiter. Holds no lock itself: AudioDevice calls it from
// SDL's audio thread with the device locked, and tests call it directly.
//
// Nothing it does jumps: a voice that is cut (music stopped or switched off,
// effects switched off, the oldest voice giving way) fades out over
// kFadeSeconds, music switched back on fades in, and the limiter lowers its
// gain at once on a peak and gives it back slowly, so the sum never clips.
//
// Paused (the app in the background), the whole output fades to silence
// over kFadeSeconds and stays silent: the effects that were playing end, new
// ones are refused rather than kept for later, and the music holds its place
// to fade back in there on resume. The switches are not touched.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/audio/audio_clip.h"

namespace kit {

class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 32;  // the oldest voice gives way
  static constexpr float kFadeSeconds = 0.006f;  // ramp of a cut or resumed voice
  static constexpr float kCeiling = 0.9f;        // the limiter's highest output level
  static constexpr float kReleaseSeconds = 0.12f;

  // sample_rate: of the output, which the fades and the limiter are timed in.
  explicit Mixer(int sample_rate = 44100) { SetSampleRate(sample_rate); }
  void SetSampleRate(int sample_rate);

  void Play(std::shared_ptr<const AudioClip> clip, float volume);
  // Replaces the music (the old one fades out) and loops it from its start.
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume);
  void StopMusic();
  void StopAll();

  // Switches: a disabled channel is silent; disabling sound also ends its
  // voices, and music switched off keeps its place and resumes there.
  void SetSoundEnabled(bool on);
  void SetMusicEnabled(bool on) { music_enabled_ = on; }
  void SetMasterVolume(float volume) { master_ = volume < 0 ? 0 : volume; }
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

  // Fills frames * 2 floats (left, right). Clips are played at their own
  // sample position, one sample per output frame (callers use clips at the
  // device rate).
  void Mix(float* out, std::size_t frames);

  // One-shot voices playing and not fading out.
  std::size_t ActiveVoices() const;
  bool MusicPlaying() const { return music_.clip != nullptr; }
  // Output frames mixed since the mixer was made: the position in the
  // output stream, which is where a voice started now begins.
  std::uint64_t FramesMixed() const { return frames_mixed_; }
  // The limiter's gain now: 1 while the sum stays under kCeiling.
  float LimiterGain() const { return limiter_gain_; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::size_t position = 0;
    float volume = 1.0f;
    bool loop = false;
    float ramp = 1.0f;    // fade gain, 0..1
    float target = 1.0f;  // where the ramp goes; a voice whose target is 0 ends when it gets there
  };
  void MixVoice(Voice& voice, float* out, std::size_t frames);
  // Mixes every voice into the first `frames` frames of `out`.
  void MixVoices(float* out, std::size_t frames);
  // Frames until the pause fade reaches silence (0: silent already).
  std::size_t FramesToSilence() const;
  // Applies the pause fade to the first `frames` frames, moving it along.
  void RampPause(float* out, std::size_t frames);
  void Limit(float* out, std::size_t frames);
  void FadeOut(Voice& voice) { voice.target = 0.0f; }

  std::vector<Voice> voices_;  // one-shots and fading former music
  Voice music_;
  bool sound_enabled_ = true;
  bool music_enabled_ = true;
  float master_ = 1.0f;
  bool paused_ = false;
  float pause_gain_ = 1.0f;    // the pause fade over the whole sum, 0..1
  float fade_step_ = 1.0f;     // ramp change per frame
  float release_coef_ = 1.0f;  // share of the way back to unity gain per frame
  float limiter_gain_ = 1.0f;
  std::uint64_t frames_mixed_ = 0;
};

}  // namespace kit
