#include "kit/audio/audio_device.h"

#include <gtest/gtest.h>

#include "kit/audio/synth.h"

namespace kit {
namespace {

TEST(AudioDevice, HeadlessDeviceOpensAndAcceptsClips) {
  AudioDevice device(true);
  ASSERT_TRUE(device.IsOpen());
  Synth synth(device.SampleRate());
  device.Play(std::make_shared<const AudioClip>(synth.Merge()), 0.8f);
  device.PlayMusic(std::make_shared<const AudioClip>(synth.MusicLoop()));
  device.SetMusicEnabled(false);
  device.StopMusic();
}

}  // namespace
}  // namespace kit
