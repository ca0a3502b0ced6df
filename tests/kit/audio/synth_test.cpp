#include "kit/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "kit/audio/mixer.h"

namespace kit {
namespace {

float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

int ZeroCrossings(const AudioClip& clip) {
  int n = 0;
  for (std::size_t i = 1; i < clip.samples.size(); ++i) n += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
  return n;
}

TEST(Synth, ClipsHaveTheirLengthsAndStayInRange) {
  Synth synth(48000);
  struct Case {
    const char* name;
    AudioClip clip;
    float min_seconds, max_seconds;
  } cases[] = {
      {"connect", synth.Connect(0), 0.05f, 0.3f},
      {"merge", synth.Merge(), 0.1f, 0.5f},
      {"music", synth.MusicLoop(), 2.0f, 8.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.clip.sample_rate, 48000) << c.name;
    EXPECT_GE(c.clip.DurationSeconds(), c.min_seconds) << c.name;
    EXPECT_LE(c.clip.DurationSeconds(), c.max_seconds) << c.name;
    EXPECT_GT(Peak(c.clip), 0.05f) << c.name;
    EXPECT_LE(Peak(c.clip), 1.0f) << c.name;
  }
  EXPECT_FLOAT_EQ(Synth(22050).Make({Waveform::Square, 100, 100, 0.5f, 0.5f, {}}).DurationSeconds(), 0.5f);
}

// A tone of one pitch is made without a sine per sample; over seconds it must
// still be that sine, in phase.
TEST(Synth, ASteadySineStaysTheSineOfItsPitchForSeconds) {
  Synth synth(48000);
  AudioClip clip = synth.Make({Waveform::Sine, 196.0f, 196.0f, 4.0f, 1.0f, {0.0f, 0.0f, 1.0f, 0.0f}});
  ASSERT_EQ(clip.samples.size(), 4u * 48000u);
  float worst = 0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    double expected = std::sin(2 * 3.14159265358979323846 * 196.0 * static_cast<double>(i) / 48000.0);
    worst = std::max(worst, static_cast<float>(std::fabs(clip.samples[i] - expected)));
  }
  EXPECT_LT(worst, 1e-5f);
}

TEST(Synth, ConnectRisesWithPitchStepUpToALimit) {
  Synth synth;
  EXPECT_GT(ZeroCrossings(synth.Connect(12)), ZeroCrossings(synth.Connect(0)) * 1.8);
  EXPECT_EQ(synth.Connect(99).samples, synth.Connect(24).samples);
  EXPECT_EQ(synth.Connect(-5).samples, synth.Connect(0).samples);
}

TEST(Synth, NotesFadeToSilenceAndTheMusicLoopJoinsWithoutAClick) {
  Synth synth;
  AudioClip merge = synth.Merge();
  EXPECT_LT(std::fabs(merge.samples.back()), 0.01f);
  AudioClip music = synth.MusicLoop();
  EXPECT_LT(std::fabs(music.samples.back() - music.samples.front()), 0.02f);
}

TEST(Mixer, OneShotEndsAndMusicLoops) {
  auto blip = std::make_shared<AudioClip>(AudioClip{100, std::vector<float>(10, 0.5f)});
  auto loop = std::make_shared<AudioClip>(AudioClip{100, {0.1f, 0.2f}});
  Mixer mixer;
  mixer.Play(blip, 1.0f);
  mixer.PlayMusic(loop, 1.0f);
  float out[2 * 16];
  mixer.Mix(out, 16);
  EXPECT_FLOAT_EQ(out[0], 0.6f);       // blip + music, left
  EXPECT_FLOAT_EQ(out[1], 0.6f);       // and right
  EXPECT_FLOAT_EQ(out[2 * 12], 0.1f);  // blip over, music wrapped round
  EXPECT_FLOAT_EQ(out[2 * 13], 0.2f);
  EXPECT_EQ(mixer.ActiveVoices(), 0u);
  EXPECT_TRUE(mixer.MusicPlaying());
}

TEST(Mixer, SwitchesSilenceTheirChannelAndLevelsAreClipped) {
  auto loud = std::make_shared<AudioClip>(AudioClip{100, std::vector<float>(8, 0.9f)});
  Mixer mixer;
  mixer.Play(loud, 1.0f);
  mixer.Play(loud, 1.0f);
  float out[2 * 4];
  mixer.Mix(out, 4);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  mixer.SetSoundEnabled(false);
  EXPECT_EQ(mixer.ActiveVoices(), 0u);
  mixer.Play(loud, 1.0f);
  mixer.PlayMusic(loud, 1.0f);
  mixer.SetMusicEnabled(false);
  mixer.Mix(out, 4);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  mixer.SetMusicEnabled(true);
  mixer.Mix(out, 4);
  EXPECT_FLOAT_EQ(out[0], 0.9f);
}

TEST(Mixer, TooManyVoicesDropTheOldest) {
  auto clip = std::make_shared<AudioClip>(AudioClip{100, std::vector<float>(100, 0.01f)});
  Mixer mixer;
  for (std::size_t i = 0; i < Mixer::kMaxVoices + 5; ++i) mixer.Play(clip, 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), Mixer::kMaxVoices);
}

}  // namespace
}  // namespace kit
