/*
 * Plays music and effects through a replaceable output, with clips synthesised on a later Update
 * than the first. Until then requests only change state: _bgmPlaying, _currentSe and _pendingOnce
 * record what PlayWhatWasAskedFor must send out. Afterwards requests go straight to the output,
 * and Update repeats the looping effect. The music follows its switch through a subscription made
 * in Start.
 */
#include "game/view/sound/sound_manager.h"

#include "game/view/sound/engine_sound_output.h"
#include "kit/audio/synth.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;
// The connect blip is pitched a few semitones up so it reads as a pick, not a thud.
constexpr int kConnectPitchStep = 4;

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

// Forgets everything playing or waiting, so music and effects must be asked for again on the new
// output. _startFrameDone is kept: once the start frame is over, the very next Update makes the
// clips.
void SoundManager::SetOutput(std::unique_ptr<ISoundOutput> output, kit::Clock& clock) {
  _output = std::move(output);
  _clock = &clock;
  _bgmPlaying = false;
  _currentSe.reset();
  _pendingOnce.clear();
  _clipsReady = false;
}

void SoundManager::MakeClips() {
  kit::Synth synth(_output->SampleRate());
  _seClips[static_cast<int>(SeType::Connect)] =
      std::make_shared<const kit::AudioClip>(synth.Connect(kConnectPitchStep));
  _seClips[static_cast<int>(SeType::Merge)] = std::make_shared<const kit::AudioClip>(synth.Merge());
  _bgmClip = std::make_shared<const kit::AudioClip>(synth.MusicLoop());
  _clipsReady = true;
}

void SoundManager::PlayWhatWasAskedFor() {
  if (_bgmPlaying) _output->PlayMusic(_bgmClip);
  for (SeType type : _pendingOnce) PlayOnce(Clip(type));
  _pendingOnce.clear();
  // The loop's first pass is timed from here, since StartSePass did nothing while the clips were
  // missing.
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

void SoundManager::PlaySeOneShot(std::shared_ptr<const kit::AudioClip> clip) {
  if (clip) PlayOnce(std::move(clip));
}

void SoundManager::PlayBgm() {
  if (!IsOnBgm() || _bgmPlaying) return;
  // Set even without clips, as this flag is the request that gets played later.
  _bgmPlaying = true;
  if (_clipsReady) _output->PlayMusic(_bgmClip);
}

void SoundManager::StopBGM() {
  // Before the clips are made this output has received no music, so clearing the flag is enough to
  // cancel the request.
  if (_clipsReady) _output->StopMusic();
  _bgmPlaying = false;
}

}  // namespace zorbel
