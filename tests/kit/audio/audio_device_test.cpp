/*
 * Drives a headless audio device from construction to playback: a pause leaves it closed, and
 * asking for its sample rate opens it.
 */
#include "kit/audio/audio_device.h"

#include <gtest/gtest.h>

#include "kit/audio/synth.h"

namespace kit {
namespace {

TEST(AudioDevice, HeadlessDeviceOpensOnFirstUseAndAcceptsClips) {
  AudioDevice device(true);
  device.SetPaused(true);
  EXPECT_FALSE(device.IsOpen()) << "opens on first use, and a pause is not a use";
  EXPECT_EQ(device.FramesMixed(), 0u);
  // SampleRate() is the first use here, so the synth works at the opened device's rate.
  Synth synth(device.SampleRate());
  ASSERT_TRUE(device.IsOpen());
  EXPECT_TRUE(device.Paused()) << "the pause set before it opened holds";
  device.SetPaused(false);
  EXPECT_FALSE(device.Paused());
  device.Play(std::make_shared<const AudioClip>(synth.Merge()), 0.8f);
  device.PlayMusic(std::make_shared<const AudioClip>(synth.MusicLoop()));
  device.SetMusicEnabled(false);
  device.StopMusic();
}

}  // namespace
}  // namespace kit
