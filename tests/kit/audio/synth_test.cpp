#include "kit/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// Largest change from one sample to the next within `seconds` of the start
// (or, negative, of the end) of a clip.
float LargestStepNear(const AudioClip& clip, float seconds) {
  std::size_t n = std::min(clip.samples.size(), static_cast<std::size_t>(std::fabs(seconds) * clip.sample_rate));
  std::size_t from = seconds < 0 ? clip.samples.size() - n : 0;
  float step = std::fabs(clip.samples[from]);  // from the silence before it
  for (std::size_t i = from + 1; i < from + n; ++i)
    step = std::max(step, std::fabs(clip.samples[i] - clip.samples[i - 1]));
  if (seconds < 0) step = std::max(step, std::fabs(clip.samples.back()));  // to the silence after it
  return step;
}

// A click is a tone that starts or stops at a good part of its level in one
// sample (up to 0.5 for the connect blip, 0.7 for the merge). Every effect
// ramps up and down instead: it begins and ends at silence, and within its
// first and last millisecond it changes from sample to sample by well under
// what its own waveform does at full level.
TEST(Synth, EffectsRampUpAndDownWithoutAClick) {
  Synth synth(44100);
  struct Case {
    const char* name;
    AudioClip clip;
  } cases[] = {{"connect low", synth.Connect(0)},
               {"connect", synth.Connect(4)},
               {"connect high", synth.Connect(24)},
               {"merge", synth.Merge()}};
  for (const Case& c : cases) {
    float body = LargestStepNear(c.clip, 10.0f);
    EXPECT_LT(std::fabs(c.clip.samples.front()), 0.005f) << c.name;
    EXPECT_LT(std::fabs(c.clip.samples.back()), 0.005f) << c.name;
    EXPECT_LT(LargestStepNear(c.clip, 0.001f), 0.5f * body) << c.name << " start";
    EXPECT_LT(LargestStepNear(c.clip, -0.001f), 0.1f * body) << c.name << " end";
    EXPECT_LT(body, 0.15f) << c.name;
  }
}

TEST(Synth, NotesFadeToSilenceAndTheMusicLoopJoinsWithoutAClick) {
  Synth synth;
  AudioClip merge = synth.Merge();
  EXPECT_LT(std::fabs(merge.samples.back()), 0.01f);
  AudioClip music = synth.MusicLoop();
  EXPECT_LT(std::fabs(music.samples.back() - music.samples.front()), 0.02f);
}

}  // namespace
}  // namespace kit
