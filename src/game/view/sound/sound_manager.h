#pragma once
// Background music and sound effects, a single-instance service kept for the
// whole run. The music and effect switches are stored in the key-value store
// ("BgmIsOn", "SeIsOn": 0 while on, 1 while off, absent means on).
//
// The music is two pieces of note data (game/view/sound/music), each over a
// minute long and 11-14 MB once rendered. A piece is rendered on a thread
// of its own when it is first wanted: the board's on the frame after the one
// the service starts in (so that the first frame shares the cores with
// nothing of the sound; not at all while the music is off), the slot's when
// the slot first asks for it. The clips are made (and the audio device
// opened) on the first frame from then on that finds the music to play
// rendered (at once while the music is off); no frame waits for a render.
// What is asked for before then is kept and played as soon as the clips are
// there: the music, the effect player's looping clip, and up to
// kPendingLimit one-shots (more are dropped: they would sound as one).
// SetTheme switches between the board's and the slot's piece; the one playing
// goes on until the other is rendered.
//
// The effect player has one current clip, which may loop: the audio device
// only plays clips once, so a looping clip is played again each time a pass
// ends (checked every frame on real time). Stopping it ends the repeats; the
// pass under way fades out by itself (the effects are a fraction of a second).
#include <array>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "game/view/sound/i_sound_output.h"
#include "game/view/sound/se_type.h"
#include "kit/scene/singleton.h"
#include "kit/stream/subject.h"
#include "kit/time/clock.h"

namespace zorbel {

class SoundManager : public kit::Singleton<SoundManager> {
 public:
  static constexpr const char* kSeKey = "SeIsOn";
  static constexpr const char* kBgmKey = "BgmIsOn";
  static constexpr std::size_t kPendingLimit = 4;

  SoundManager();
  ~SoundManager() override;

  void Awake() override;
  void Start() override;
  void Update(float delta_seconds) override;

  // Replaces the output (and the clock the effect loop is timed on); the
  // clips are made again at the output's sample rate on the next frame.
  // Both outlive the call.
  void SetOutput(std::unique_ptr<ISoundOutput> output, kit::Clock& clock);
  // The clips are made (once the music to play is rendered, see above).
  bool ClipsReady() const { return _clipsReady; }

  bool IsOnSe() const;
  bool IsOnBgm() const;
  // Store the opposite state, then publish the new on-state.
  void SwitchSe();
  void SwitchBgm();
  const kit::Observable<bool>& OnSwitchedSe() const { return _onSwitchedSe; }
  const kit::Observable<bool>& OnSwitchedBgm() const { return _onSwitchedBgm; }

  // Silent while effects are off. Sets the effect player's looping to `loop`
  // (a one-shot ends the repeats of a looping clip). With `loop`, `type` becomes the effect
  // player's looping clip unless it already plays; without, it plays once
  // over whatever plays.
  void PlaySe(SeType type, bool loop = false);
  // Stops `type` if it is the effect player's clip and plays.
  void StopSe(SeType type);
  // A merge step to `level`: the merge sound pitched for that level (silent
  // while effects are off).
  void PlayMerge(int level);
  // Plays once whatever the switch says.
  void PlaySeOneShot(std::shared_ptr<const kit::AudioClip> clip);
  // The piece the music plays; switching while it plays changes it at once.
  void SetTheme(MusicTheme theme);
  MusicTheme Theme() const { return _theme; }
  // The music's loudest sample: effects are made to sit above it.
  static constexpr float kMusicPeak = 0.5f;
  // Starts the music if it is on and not already playing.
  void PlayBgm();
  void StopBGM();

  bool IsBgmPlaying() const { return _bgmPlaying; }
  // The current theme's piece is sent to the output (it renders for a
  // moment after it is first wanted).
  bool MusicHeard() const { return _bgmPlaying && _musicPlayed == _theme; }
  bool IsSePlaying() const;
  std::optional<SeType> CurrentSe() const { return _currentSe; }
  // Effects sent to the output since the start (one-shots and loop passes).
  int EffectsPlayed() const { return _effectsPlayed; }

 private:
  void MakeClips();
  // Starts rendering `theme`'s piece at `sampleRate` unless it is rendered
  // or under way at that rate.
  void RenderMusic(MusicTheme theme, int sampleRate);
  bool MusicRendered(MusicTheme theme) const;
  // Plays the current theme's piece (rendered, or rendered now at a new
  // device rate).
  void PlayMusicNow();
  void PlayWhatWasAskedFor();
  void PlayOnce(std::shared_ptr<const kit::AudioClip> clip);
  void StartSePass();
  std::shared_ptr<const kit::AudioClip> Clip(SeType type) const { return _seClips[static_cast<int>(type)]; }

  std::unique_ptr<ISoundOutput> _output;
  kit::Clock* _clock = &kit::Clock::Main();
  std::array<std::shared_ptr<const kit::AudioClip>, kSeTypeCount> _seClips;
  std::vector<std::shared_ptr<const kit::AudioClip>> _mergeClips;
  // The pieces being rendered (or done) at _musicRate, by theme; none
  // before it is first wanted.
  std::array<std::shared_future<std::shared_ptr<const kit::AudioClip>>, 2> _music;
  int _musicRate = 0;
  MusicTheme _theme = MusicTheme::Board;
  std::optional<MusicTheme> _musicPlayed;  // the piece the output plays
  // The effect player: its clip, whether it loops, when the pass under way ends (real seconds).
  std::optional<SeType> _currentSe;
  bool _seLoop = false;
  double _sePassEnd = 0;
  bool _bgmPlaying = false;
  // Deferred clips: whether they are made, whether the start frame is over,
  // and the one-shots asked for before they were.
  bool _clipsReady = false;
  bool _startFrameDone = false;
  std::vector<SeType> _pendingOnce;
  int _effectsPlayed = 0;
  kit::Subject<bool> _onSwitchedSe;
  kit::Subject<bool> _onSwitchedBgm;
  kit::Subscription _bgmSwitchSubscription;
};

}  // namespace zorbel
