/*
 * Builds the "sound" entry of a state object from three sources: the sound service, the stored
 * haptic switch with its request count, and the engine's audio device.
 */
#include "game/view/sound/sound_state.h"

#include "game/view/sound/sound_manager.h"
#include "game/view/sound/taptic_manager.h"
#include "kit/app/engine.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {

void AddSoundState(nlohmann::ordered_json& state) {
  // Looked up, never made: asking must not start the service.
  auto* sound = kit::SceneManager::Main().FindObjectOfType<SoundManager>();
  if (!sound) {
    state["sound"] = nullptr;
    return;
  }
  auto* taptic = kit::SceneManager::Main().FindObjectOfType<TapticManager>();
  nlohmann::ordered_json s;
  s["bgm_on"] = sound->IsOnBgm();
  s["se_on"] = sound->IsOnSe();
  // Read from the store, not from the haptics service, so it holds even when that service does not
  // exist; an absent key reads as 0, which is on.
  s["haptic_on"] = kit::PlayerPrefs::GetInt(TapticManager::kHapticKey, 0) == 0;
  s["clips_ready"] = sound->ClipsReady();
  s["bgm_playing"] = sound->IsBgmPlaying();
  s["music_theme"] = sound->Theme() == MusicTheme::Slot ? "slot" : "board";
  s["music_heard"] = sound->MusicHeard();
  s["effects_played"] = sound->EffectsPlayed();
  s["haptic_requests"] = taptic ? taptic->RequestsForwarded() : 0;
  kit::Engine* engine = kit::Engine::Current();
  kit::AudioDevice* device = engine ? &engine->Audio() : nullptr;
  // No engine and a closed device give the same result: rate null, frames 0.
  bool open = device && device->IsOpen();
  s["output_open"] = open;
  s["output_rate"] = open ? nlohmann::ordered_json(device->SampleRate()) : nlohmann::ordered_json(nullptr);
  s["output_frames"] = open ? device->FramesMixed() : 0;
  s["paused"] = device && device->Paused();
  state["sound"] = s;
}

}  // namespace zorbel
