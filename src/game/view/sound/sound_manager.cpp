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
  // Done before subscribing; from then on the switch's published state starts and stops the music.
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
    // The frame the service starts in is drawn first, with no render beside
    // it; the piece to play starts on the next, and the clips come once it
    // is there.
    if (!_startFrameDone) {
      _startFrameDone = true;
      return;
    }
    // At the rate the device is asked for: asking the output would open the
    // device now; a device that settles on another rate has it again.
    if (_bgmPlaying) {
      RenderMusic(_theme, kit::AudioDevice::kRequestedRate);
      if (!MusicRendered(_theme)) return;
    }
    MakeClips();
    PlayWhatWasAskedFor();
    return;
  }
  // A piece asked for while another played starts once it is rendered.
  if (_bgmPlaying && _musicPlayed != _theme && MusicRendered(_theme)) PlayMusicNow();
  if (!_currentSe || !_seLoop) return;
  if (_clock->RealTime() + kit::kTimeEpsilon >= _sePassEnd) StartSePass();
}

void SoundManager::SetOutput(std::unique_ptr<ISoundOutput> output, kit::Clock& clock) {
  _output = std::move(output);
  _clock = &clock;
  _bgmPlaying = false;
  _musicPlayed.reset();
  _currentSe.reset();
  _pendingOnce.clear();
  _clipsReady = false;
}

void SoundManager::RenderMusic(MusicTheme theme, int sampleRate) {
  if (sampleRate != _musicRate) {
    // Pieces at another rate are of no use any more.
    for (auto& piece : _music) piece = {};
    _musicRate = sampleRate;
  }
  auto& piece = _music[static_cast<int>(theme)];
  if (piece.valid()) return;
  kit::Piece (*notes)() = theme == MusicTheme::Slot ? &music::SlotTheme : &music::BoardTheme;
  piece = kit::StartBackground([sampleRate, notes] {
            return std::make_shared<const kit::AudioClip>(kit::RenderPiece(notes(), sampleRate, kMusicPeak));
          }).share();
}

bool SoundManager::MusicRendered(MusicTheme theme) const {
  const auto& piece = _music[static_cast<int>(theme)];
  return kit::BackgroundReady(piece);
}

void SoundManager::PlayMusicNow() {
  RenderMusic(_theme, _output->SampleRate());
  _output->PlayMusic(_music[static_cast<int>(_theme)].get());  // waits only for a render at a new rate
  _musicPlayed = _theme;
}

void SoundManager::MakeClips() {
  // Called once the music to play is rendered: the device opens
  // (SampleRate) with something to play, so it never plays silence while a
  // piece renders.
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
  _clipsReady = true;
}

void SoundManager::PlayWhatWasAskedFor() {
  if (_bgmPlaying) PlayMusicNow();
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
  // Stored before publishing, because PlayBgm, called by the subscriber, reads the stored switch
  // again.
  StoreSwitch(kBgmKey, on);
  _onSwitchedBgm.OnNext(on);
}

bool SoundManager::IsSePlaying() const {
  if (!_currentSe) return false;
  // A clip whose repeats were ended by a one-shot still counts as playing until its last pass is
  // over.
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
  // _seLoop is already true here, so the current clip counts as playing even between passes;
  // Update starts its next pass when due.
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
  // A 0.2 s clip started at 10.0 ends at 10.2, and Update repeats it on the first frame that
  // reaches that time.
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
  if (!_bgmPlaying || !_clipsReady) return;
  // The piece playing goes on until the new one is rendered (a piece not
  // wanted before renders now, on its own thread).
  RenderMusic(_theme, _output->SampleRate());
  if (MusicRendered(_theme)) PlayMusicNow();
}

void SoundManager::PlaySeOneShot(std::shared_ptr<const kit::AudioClip> clip) {
  if (clip) PlayOnce(std::move(clip));
}

void SoundManager::PlayBgm() {
  if (!IsOnBgm() || _bgmPlaying) return;
  _bgmPlaying = true;
  if (!_clipsReady) return;  // played with the clips
  RenderMusic(_theme, _output->SampleRate());
  if (MusicRendered(_theme)) PlayMusicNow();  // otherwise once rendered (Update)
}

void SoundManager::StopBGM() {
  if (_clipsReady) _output->StopMusic();
  _bgmPlaying = false;
  _musicPlayed.reset();
}

}  // namespace zorbel
