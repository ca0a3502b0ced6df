#include "game/view/sound/sound_manager.h"

#include <algorithm>

#include "game/view/sound/engine_sound_output.h"
#include "game/view/sound/music/themes.h"
#include "game/view/sound/sound_effects.h"
#include "kit/audio/audio_device.h"
#include "kit/platform/background_work.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;

void StoreSwitch(const char* key, bool on) {
  kit::PlayerPrefs::SetInt(key, on ? kOn : kOff);
  kit::PlayerPrefs::Save();
}

}  // namespace

SoundManager::SoundManager() : _output(std::make_unique<EngineSoundOutput>()) {}

SoundManager::~SoundManager() = default;

void SoundManager::Awake() { kit::Singleton<SoundManager>::Awake(); }

void SoundManager::Start() {
  if (IsDuplicate()) return;
  // The pieces take a while to render: they start now, beside the first
  // frame, at the rate the device is asked for (asking the output would open
  // the device now; a device that settles on another rate has them again).
  StartMusicRender(kit::AudioDevice::kRequestedRate);
  PlayBgm();
  _bgmSwitchSubscription = _onSwitchedBgm.Subscribe([this](const bool& on) {
    if (on) {
      PlayBgm();
    } else {
      StopBGM();
    }
  });
}

void SoundManager::Update(float) {
  if (IsDuplicate()) return;
  if (!_clipsReady) {
    // The frame the service starts in is drawn first; the clips come next.
    if (!_startFrameDone) {
      _startFrameDone = true;
      return;
    }
    MakeClips();
    PlayWhatWasAskedFor();
    return;
  }
  if (!_currentSe || !_seLoop) return;
  if (_clock->RealTime() + kit::kTimeEpsilon >= _sePassEnd) StartSePass();
}

void SoundManager::SetOutput(std::unique_ptr<ISoundOutput> output, kit::Clock& clock) {
  _output = std::move(output);
  _clock = &clock;
  _bgmPlaying = false;
  _currentSe.reset();
  _pendingOnce.clear();
  _clipsReady = false;
}

void SoundManager::StartMusicRender(int sampleRate) {
  if (_musicRate == sampleRate && _music[0].valid()) return;
  _musicRate = sampleRate;
  auto render = [sampleRate](kit::Piece (*piece)()) {
    return kit::StartBackground([sampleRate, piece] {
             return std::make_shared<const kit::AudioClip>(kit::RenderPiece(piece(), sampleRate, kMusicPeak));
           })
        .share();
  };
  _music[static_cast<int>(MusicTheme::Board)] = render(&music::BoardTheme);
  _music[static_cast<int>(MusicTheme::Slot)] = render(&music::SlotTheme);
}

std::shared_ptr<const kit::AudioClip> SoundManager::MusicClip(MusicTheme theme) {
  if (_musicRate != _output->SampleRate() || !_music[0].valid()) StartMusicRender(_output->SampleRate());
  return _music[static_cast<int>(theme)].get();  // waits for the render if it is still going
}

void SoundManager::MakeClips() {
  // The music first: the device opens (SampleRate) once there is something
  // to play, so it never plays silence while the pieces finish.
  if (_music[0].valid()) _music[static_cast<int>(_theme)].wait();
  const int rate = _output->SampleRate();
  auto clip = [](kit::AudioClip c) { return std::make_shared<const kit::AudioClip>(std::move(c)); };
  _mergeClips.clear();
  for (int level = 0; level < effects::kMergeLevels; ++level) _mergeClips.push_back(clip(effects::Merge(level, rate)));
  _seClips[static_cast<int>(SeType::Connect)] = clip(effects::Connect(rate));
  _seClips[static_cast<int>(SeType::Merge)] = _mergeClips.front();
  _seClips[static_cast<int>(SeType::ItemUse)] = clip(effects::ItemUse(rate));
  _seClips[static_cast<int>(SeType::BigBall)] = clip(effects::BigBall(rate));
  _seClips[static_cast<int>(SeType::ReelStop)] = clip(effects::ReelStop(rate));
  _seClips[static_cast<int>(SeType::SlotWin)] = clip(effects::SlotWin(rate));
  MusicClip(_theme);
  _clipsReady = true;
}

void SoundManager::PlayWhatWasAskedFor() {
  if (_bgmPlaying) _output->PlayMusic(MusicClip(_theme));
  for (SeType type : _pendingOnce) PlayOnce(Clip(type));
  _pendingOnce.clear();
  if (_currentSe && _seLoop) StartSePass();
}

void SoundManager::PlayOnce(std::shared_ptr<const kit::AudioClip> clip) {
  _output->PlayOnce(std::move(clip));
  ++_effectsPlayed;
}

bool SoundManager::IsOnSe() const { return kit::PlayerPrefs::GetInt(kSeKey, kOn) == kOn; }

bool SoundManager::IsOnBgm() const { return kit::PlayerPrefs::GetInt(kBgmKey, kOn) == kOn; }

void SoundManager::SwitchSe() {
  bool on = !IsOnSe();
  StoreSwitch(kSeKey, on);
  _onSwitchedSe.OnNext(on);
}

void SoundManager::SwitchBgm() {
  bool on = !IsOnBgm();
  StoreSwitch(kBgmKey, on);
  _onSwitchedBgm.OnNext(on);
}

bool SoundManager::IsSePlaying() const {
  if (!_currentSe) return false;
  return _seLoop || _clock->RealTime() + kit::kTimeEpsilon < _sePassEnd;
}

void SoundManager::PlaySe(SeType type, bool loop) {
  if (!IsOnSe()) return;
  _seLoop = loop;
  if (!loop) {
    if (_clipsReady) {
      PlayOnce(Clip(type));
    } else if (_pendingOnce.size() < kPendingLimit) {
      _pendingOnce.push_back(type);
    }
    return;
  }
  if (_currentSe == type && IsSePlaying()) return;
  _currentSe = type;
  StartSePass();
}

void SoundManager::StopSe(SeType type) {
  if (_currentSe != type || !IsSePlaying()) return;
  _currentSe.reset();
  _seLoop = false;
}

void SoundManager::StartSePass() {
  if (!_clipsReady) return;  // started with the clips
  auto clip = Clip(*_currentSe);
  PlayOnce(clip);
  _sePassEnd = _clock->RealTime() + clip->DurationSeconds();
}

void SoundManager::PlayMerge(int level) {
  if (!IsOnSe()) return;
  if (!_clipsReady || _mergeClips.empty()) {
    PlaySe(SeType::Merge);
    return;
  }
  _seLoop = false;
  const auto index = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(_mergeClips.size()) - 1));
  PlayOnce(_mergeClips[index]);
}

void SoundManager::SetTheme(MusicTheme theme) {
  if (_theme == theme) return;
  _theme = theme;
  if (_bgmPlaying && _clipsReady) _output->PlayMusic(MusicClip(_theme));
}

void SoundManager::PlaySeOneShot(std::shared_ptr<const kit::AudioClip> clip) {
  if (clip) PlayOnce(std::move(clip));
}

void SoundManager::PlayBgm() {
  if (!IsOnBgm() || _bgmPlaying) return;
  _bgmPlaying = true;
  if (_clipsReady) _output->PlayMusic(MusicClip(_theme));
}

void SoundManager::StopBGM() {
  if (_clipsReady) _output->StopMusic();
  _bgmPlaying = false;
}

}  // namespace zorbel
