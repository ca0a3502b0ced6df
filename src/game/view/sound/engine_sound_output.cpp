/*
 * Passes each sound call to the current engine's audio device. The device is looked up on every
 * call and not kept, so no pointer outlives its engine here.
 */
#include "game/view/sound/engine_sound_output.h"

#include "kit/app/engine.h"

namespace zorbel {
namespace {

kit::AudioDevice* Device() {
  kit::Engine* engine = kit::Engine::Current();
  return engine ? &engine->Audio() : nullptr;
}

}  // namespace

int EngineSoundOutput::SampleRate() const {
  kit::AudioDevice* device = Device();
  // The fallback of 44100 Hz still gives a caller a usable rate for making clips.
  return device ? device->SampleRate() : 44100;
}

void EngineSoundOutput::PlayOnce(std::shared_ptr<const kit::AudioClip> clip) {
  if (kit::AudioDevice* device = Device()) device->Play(std::move(clip));
}

void EngineSoundOutput::PlayMusic(std::shared_ptr<const kit::AudioClip> clip) {
  if (kit::AudioDevice* device = Device()) device->PlayMusic(std::move(clip));
}

void EngineSoundOutput::StopMusic() {
  if (kit::AudioDevice* device = Device()) device->StopMusic();
}

}  // namespace zorbel
