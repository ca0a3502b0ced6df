#include "kit/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace kit {
namespace {

constexpr int kRate = 44100;

std::shared_ptr<const AudioClip> Sine(float hz, float level, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->sample_rate = kRate;
  clip->samples.resize(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = level * static_cast<float>(std::sin(2 * 3.14159265358979 * hz * i / kRate));
  return clip;
}

// Left channel of `frames` more frames of the mixer.
std::vector<float> Mixed(Mixer& mixer, std::size_t frames) {
  std::vector<float> stereo(frames * 2);
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    EXPECT_EQ(stereo[i * 2], stereo[i * 2 + 1]);
    left[i] = stereo[i * 2];
  }
  return left;
}

float Peak(const std::vector<float>& s, std::size_t from = 0) {
  float peak = 0;
  for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

float LargestStep(const std::vector<float>& s) {
  float step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  return step;
}

TEST(Mixer, OneShotEndsAndMusicLoops) {
  auto blip = std::make_shared<AudioClip>(AudioClip{100, std::vector<float>(10, 0.5f)});
  auto loop = std::make_shared<AudioClip>(AudioClip{100, {0.1f, 0.2f}});
  Mixer mixer;
  mixer.Play(blip, 1.0f);
  mixer.PlayMusic(loop, 1.0f);
  std::vector<float> out = Mixed(mixer, 16);
  EXPECT_FLOAT_EQ(out[0], 0.6f);   // blip + music
  EXPECT_FLOAT_EQ(out[12], 0.1f);  // blip over, music wrapped round
  EXPECT_FLOAT_EQ(out[13], 0.2f);
  EXPECT_EQ(mixer.ActiveVoices(), 0u);
  EXPECT_TRUE(mixer.MusicPlaying());
  EXPECT_EQ(mixer.FramesMixed(), 16u);
  EXPECT_FLOAT_EQ(mixer.LimiterGain(), 1.0f);
}

// Music and a pile of loud effects started together and one after another:
// the sum would reach well past 1; the output stays under the ceiling, does
// not jump, and the gain comes back once they have ended.
TEST(Mixer, OverlappingEffectsOverMusicNeverClipAndTheGainRecovers) {
  Mixer mixer(kRate);
  mixer.PlayMusic(Sine(220, 0.4f, 1.0f), 1.0f);
  std::vector<float> out;
  for (int i = 0; i < 6; ++i) {
    mixer.Play(Sine(440 + 110 * i, 0.7f, 0.25f), 1.0f);
    std::vector<float> part = Mixed(mixer, kRate / 20);
    out.insert(out.end(), part.begin(), part.end());
  }
  EXPECT_LE(Peak(out), Mixer::kCeiling + 1e-6f);
  EXPECT_GT(Peak(out), 0.8f) << "the limiter lowers the peaks, not the whole mix";
  EXPECT_LT(LargestStep(out), 0.15f) << "the gain drops without squaring off a wave";
  EXPECT_LT(mixer.LimiterGain(), 0.7f);
  Mixed(mixer, kRate);  // effects over, music alone, well under the ceiling
  EXPECT_GT(mixer.LimiterGain(), 0.99f);
  std::vector<float> alone = Mixed(mixer, kRate / 10);
  EXPECT_NEAR(Peak(alone), 0.4f, 0.01f) << "music alone passes untouched";
}

struct CutCase {
  const char* name;
  std::function<void(Mixer&)> cut;
  bool music_silent_after, effects_silent_after;
};

// A loud sine cut at any point would jump by up to its level in one sample;
// every way of ending a voice fades it instead, and what was cut is silent
// once the fade is over.
TEST(Mixer, EveryWayOfEndingAVoiceFadesItWithoutAClick) {
  const CutCase cases[] = {
      {"StopMusic", [](Mixer& m) { m.StopMusic(); }, true, false},
      {"MusicSwitchedOff", [](Mixer& m) { m.SetMusicEnabled(false); }, true, false},
      {"MusicReplaced", [](Mixer& m) { m.PlayMusic(Sine(300, 0.4f, 1.0f), 1.0f); }, false, false},
      {"SoundSwitchedOff", [](Mixer& m) { m.SetSoundEnabled(false); }, false, true},
      {"StopAll", [](Mixer& m) { m.StopAll(); }, true, true},
      {"OldestVoiceGivesWay",
       [](Mixer& m) {
         for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) m.Play(Sine(500, 0.0f, 2.0f), 1.0f);
       },
       false, true},
  };
  for (const CutCase& c : cases) {
    Mixer mixer(kRate);
    mixer.PlayMusic(Sine(440, 0.4f, 1.0f), 1.0f);
    mixer.Play(Sine(660, 0.4f, 2.0f), 1.0f);
    std::vector<float> out = Mixed(mixer, 1234);  // mid-wave
    c.cut(mixer);
    std::vector<float> after = Mixed(mixer, kRate / 10);
    out.insert(out.end(), after.begin(), after.end());
    // A 440 and a 660 Hz sine of 0.4 change by at most 0.025 and 0.038 a sample.
    EXPECT_LT(LargestStep(out), 0.07f) << c.name;
    const std::size_t faded = static_cast<std::size_t>(Mixer::kFadeSeconds * kRate) + 2;
    float rest = Peak(after, faded);
    if (c.music_silent_after && c.effects_silent_after) {
      EXPECT_EQ(rest, 0.0f) << c.name;
    } else if (c.music_silent_after || c.effects_silent_after) {
      EXPECT_NEAR(rest, 0.4f, 0.01f) << c.name << ": the other one goes on";
    }
  }
}

TEST(Mixer, MusicSwitchedOffHoldsItsPlaceAndFadesBackIn) {
  Mixer mixer(kRate);
  mixer.PlayMusic(Sine(441, 0.5f, 1.0f), 1.0f);
  Mixed(mixer, 1000);
  mixer.SetMusicEnabled(false);
  Mixed(mixer, 1000);
  std::vector<float> off = Mixed(mixer, 5000);
  EXPECT_EQ(Peak(off), 0.0f);
  EXPECT_TRUE(mixer.MusicPlaying());
  mixer.SetMusicEnabled(true);
  std::vector<float> on = Mixed(mixer, 2000);
  EXPECT_LT(std::fabs(on[0]), 0.01f) << "fades in";
  EXPECT_NEAR(Peak(on), 0.5f, 0.01f);
  EXPECT_LT(LargestStep(on), 0.04f);
  mixer.SetMusicEnabled(false);
  Mixed(mixer, 1000);
  mixer.PlayMusic(Sine(300, 0.5f, 1.0f), 1.0f);
  EXPECT_EQ(Peak(Mixed(mixer, 2000)), 0.0f) << "new music waits for the switch";
}

// In the background: the sum fades to silence and stays silent, the effect
// that was playing ends, one asked for meanwhile is dropped, and the music
// comes back, fading in, from where it went quiet.
TEST(Mixer, PausedItFadesToSilenceHoldsTheMusicAndDropsEffects) {
  auto music = Sine(441, 0.5f, 1.0f);
  Mixer mixer(kRate);
  mixer.PlayMusic(music, 1.0f);
  mixer.Play(Sine(660, 0.3f, 2.0f), 1.0f);
  std::vector<float> out = Mixed(mixer, 1234);  // mid-wave
  mixer.SetPaused(true);
  EXPECT_TRUE(mixer.Paused());
  // 5050 frames: were the music to run on, it would come back half a wave off.
  std::vector<float> paused = Mixed(mixer, 5050);
  const std::size_t fade = static_cast<std::size_t>(std::ceil(Mixer::kFadeSeconds * kRate));
  EXPECT_GT(Peak(std::vector<float>(paused.begin(), paused.begin() + fade / 2)), 0.1f) << "a fade, not a cut";
  EXPECT_EQ(Peak(paused, fade), 0.0f) << "silent once the fade is over";
  EXPECT_EQ(mixer.ActiveVoices(), 0u) << "the effect that was playing has ended";
  mixer.Play(Sine(880, 0.5f, 0.5f), 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), 0u) << "an effect asked for while paused is dropped";
  EXPECT_EQ(Peak(Mixed(mixer, 3000)), 0.0f);
  EXPECT_TRUE(mixer.MusicPlaying());
  EXPECT_EQ(mixer.FramesMixed(), 1234u + 5050u + 3000u) << "the output stream goes on";

  mixer.SetPaused(false);
  std::vector<float> back = Mixed(mixer, 2000);
  EXPECT_LT(std::fabs(back[0]), 0.01f) << "fades in";
  out.insert(out.end(), paused.begin(), paused.end());
  out.insert(out.end(), back.begin(), back.end());
  EXPECT_LT(LargestStep(out), 0.07f) << "no click going or coming back";
  // The same music never paused, moved on only by the frames of the fade.
  Mixer heard(kRate);
  heard.PlayMusic(music, 1.0f);
  Mixed(heard, 1234 + fade);
  std::vector<float> expected = Mixed(heard, 2000);
  for (std::size_t i = fade + 1; i < back.size(); ++i)
    ASSERT_NEAR(back[i], expected[i], 0.035f) << "frame " << i << ": the music resumes where it went quiet";
  mixer.Play(Sine(880, 0.2f, 0.5f), 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), 1u) << "effects play again";
}

TEST(Mixer, SoundSwitchedOffRefusesNewVoices) {
  Mixer mixer;
  mixer.SetSoundEnabled(false);
  mixer.Play(Sine(440, 0.5f, 0.1f), 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), 0u);
  EXPECT_EQ(Peak(Mixed(mixer, 100)), 0.0f);
}

TEST(Mixer, TooManyVoicesDropTheOldest) {
  auto clip = std::make_shared<AudioClip>(AudioClip{100, std::vector<float>(100, 0.01f)});
  Mixer mixer;
  for (std::size_t i = 0; i < Mixer::kMaxVoices + 5; ++i) mixer.Play(clip, 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kMaxVoices);
  for (std::size_t i = 0; i < 4 * Mixer::kMaxVoices; ++i) mixer.Play(clip, 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kMaxVoices) << "fading voices are bounded too";
}

}  // namespace
}  // namespace kit
