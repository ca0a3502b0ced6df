#pragma once
// The software mixer behind the audio device: any number of one-shot voices
// and one looping music voice, summed and clipped into interleaved stereo
// float. Holds no lock itself: AudioDevice calls it from SDL's audio thread
// with the device locked, and tests call it directly.
#include <cstddef>
#include <memory>
#include <vector>

#include "kit/audio/audio_clip.h"

namespace kit {

class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 32;  // the oldest voice gives way

  void Play(std::shared_ptr<const AudioClip> clip, float volume);
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume);
  void StopMusic() { music_.clip.reset(); }
  void StopAll();

  // Switches: a disabled channel is silent; disabling sound also ends its voices.
  void SetSoundEnabled(bool on);
  void SetMusicEnabled(bool on) { music_enabled_ = on; }
  void SetMasterVolume(float volume) { master_ = volume < 0 ? 0 : volume; }

  // Fills frames * 2 floats (left, right). Clips are played at their own
  // sample position, one sample per output frame (callers use clips at the
  // device rate).
  void Mix(float* out, std::size_t frames);

  std::size_t ActiveVoices() const { return voices_.size(); }
  bool MusicPlaying() const { return music_.clip != nullptr; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::size_t position = 0;
    float volume = 1.0f;
  };
  void MixVoice(Voice& voice, float* out, std::size_t frames, bool loop);

  std::vector<Voice> voices_;
  Voice music_;
  bool sound_enabled_ = true;
  bool music_enabled_ = true;
  float master_ = 1.0f;
};

}  // namespace kit
