/*
 * Checks the sound manager, the haptics manager and the buttons that switch them, with recorders
 * in place of the sound and haptic devices. The managers are reached through Instance and take
 * ownership of a recorder, while the test keeps the log that it writes to. An output has to be set
 * before the first frame, because that frame asks for the music. Music is rendered on a real
 * thread, so some waits step frames against a wall-clock deadline. On and off states are read back
 * from the key-value store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../ui/view_fixture.h"
#include "game/view/sound/se_button.h"
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/taptic_manager.h"
#include "game/view/sound/vibe_button.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using testing::ViewFixture;

// Kept apart from the output, which is handed over to the manager, so the test can still read the
// calls.
struct SoundLog {
  std::vector<std::string> calls;
};

struct RecordingOutput : ISoundOutput {
  explicit RecordingOutput(SoundLog& log_) : log(log_) {}
  SoundLog& log;
  // A low rate gives the clips few samples per second, which keeps rendering in the tests short.
  int SampleRate() const override { return 8000; }
  void PlayOnce(std::shared_ptr<const kit::AudioClip> clip) override {
    // A clip without length is logged under another name, so it cannot pass for a played effect in
    // the counts.
    log.calls.push_back(clip->DurationSeconds() > 0 ? "once" : "empty");
  }
  void PlayMusic(std::shared_ptr<const kit::AudioClip>) override { log.calls.push_back("music"); }
  void StopMusic() override { log.calls.push_back("stop music"); }
};

// Frames until the clips are made: they wait for the music's render, which
// runs on a thread of its own from the frame after the start.
bool StepUntilClipsReady(ViewFixture& f, SoundManager* sound) {
  // The limit is real time because the render thread does not follow the game's frames. A render
  // that never ends makes the function return false after 10 seconds instead of hanging.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!sound->ClipsReady() && std::chrono::steady_clock::now() < until) {
    f.Step();
    // Gives the render thread time to work instead of racing through frames.
    if (!sound->ClipsReady()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return sound->ClipsReady();
}

struct SoundFixture : ViewFixture {
  SoundLog log;
  SoundManager* sound = nullptr;
  SoundFixture() {
    sound = SoundManager::Instance();
    // The output is in place before the first step, so the log also catches the start of the
    // music.
    sound->SetOutput(std::make_unique<RecordingOutput>(log), kit::Clock::Main());
    EXPECT_TRUE(StepUntilClipsReady(*this, sound));  // the start, then the clips: the music begins
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(log.calls.begin(), log.calls.end(), call));
  }
};

TEST(SoundManager, FreshStorePlaysMusicAndSwitchingItStopsAndRestartsIt) {
  SoundFixture f;
  EXPECT_TRUE(f.sound->IsOnSe());
  EXPECT_TRUE(f.sound->IsOnBgm());
  EXPECT_EQ(f.log.calls, std::vector<std::string>{"music"});
  // The log compared at the end has no second start for this call.
  f.sound->PlayBgm();  // already playing
  f.sound->SwitchBgm();
  // The stored number runs against the key's name: switching off writes 1 and switching on writes
  // 0. The default of -1 would show that nothing was written.
  EXPECT_EQ(kit::PlayerPrefs::GetInt("BgmIsOn", -1), 1);
  EXPECT_EQ(f.log.calls.back(), "stop music");
  f.sound->SwitchBgm();
  EXPECT_EQ(kit::PlayerPrefs::GetInt("BgmIsOn", -1), 0);
  EXPECT_EQ(f.log.calls, (std::vector<std::string>{"music", "stop music", "music"}));
}

TEST(SoundManager, LoopRepeatsUntilStoppedAndSwitchingEffectsOffDoesNotStopIt) {
  SoundFixture f;
  f.log.calls.clear();
  f.sound->PlaySe(SeType::Merge, true);
  f.sound->PlaySe(SeType::Merge, true);  // already playing: no restart
  EXPECT_EQ(f.Count("once"), 1);
  f.sound->SwitchSe();
  EXPECT_EQ(kit::PlayerPrefs::GetInt("SeIsOn", -1), 1);
  // The loop repeats as frames pass, so two seconds must give more than two passes of so short a
  // clip.
  f.Step(120);  // two seconds of a clip well under a second long
  int passes = f.Count("once");
  EXPECT_GT(passes, 2) << "the loop goes on with effects off";
  f.sound->PlaySe(SeType::Connect);  // silent now
  // Stopping takes effect only for the type that is looping, so the Merge loop goes on.
  f.sound->StopSe(SeType::Connect);  // not the looping clip: no effect
  EXPECT_TRUE(f.sound->IsSePlaying());
  f.sound->StopSe(SeType::Merge);
  f.Step(120);
  // The unchanged count shows both that the loop has ended and that the Connect asked for while
  // effects were off never played.
  EXPECT_EQ(f.Count("once"), passes);
  EXPECT_FALSE(f.sound->IsSePlaying());
}

TEST(SoundManager, OneShotPlaysOverTheLoopAndEndsItsRepeats) {
  SoundFixture f;
  f.log.calls.clear();
  f.sound->PlaySe(SeType::Connect, true);
  f.sound->PlaySe(SeType::Merge);
  // One pass of the loop and one one-shot. After two more seconds the count is the same, so the
  // one-shot ended the repeats.
  EXPECT_EQ(f.Count("once"), 2);
  f.Step(120);
  EXPECT_EQ(f.Count("once"), 2);
}

// The clips are made on the frame after the start. What is asked for before
// then is not lost: it plays, in order, as soon as they are there.
TEST(SoundManager, WhatIsAskedForBeforeTheClipsAreMadePlaysWhenTheyAre) {
  // Uses the plain fixture, because SoundFixture returns only when the clips are ready and this
  // test needs the time before that.
  ViewFixture f;
  SoundLog log;
  SoundManager* sound = SoundManager::Instance();
  sound->SetOutput(std::make_unique<RecordingOutput>(log), kit::Clock::Main());
  sound->PlaySe(SeType::Connect);  // before the start
  f.Step();                        // the start frame: music asked for, nothing made yet
  EXPECT_FALSE(sound->ClipsReady());
  EXPECT_TRUE(sound->IsBgmPlaying());
  // With the Connect above, that is the limit + 3 one-shots asked for, three more than are kept.
  for (std::size_t i = 0; i < SoundManager::kPendingLimit + 2; ++i) sound->PlaySe(SeType::Merge);
  sound->PlaySe(SeType::Connect, true);
  EXPECT_TRUE(log.calls.empty()) << "the first frame waits for no clip";
  f.Step();
  EXPECT_TRUE(log.calls.empty()) << "the second frame starts the music's render and waits for it in no frame";
  ASSERT_TRUE(StepUntilClipsReady(f, sound));
  // The music, the kept one-shots (at most the limit), the loop's first pass.
  std::vector<std::string> expected{"music"};
  // The limit of kept one-shots plus one first pass of the loop, all after the music.
  expected.insert(expected.end(), SoundManager::kPendingLimit + 1, "once");
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(sound->EffectsPlayed(), static_cast<int>(SoundManager::kPendingLimit) + 1);
}

TEST(SoundManager, MusicSwitchedOffBeforeTheClipsAreMadeNeverStarts) {
  ViewFixture f;
  SoundLog log;
  SoundManager* sound = SoundManager::Instance();
  sound->SetOutput(std::make_unique<RecordingOutput>(log), kit::Clock::Main());
  f.Step();
  // Switched off after the start frame asked for the music but before its render began, so the
  // request has to be dropped.
  sound->SwitchBgm();
  f.Step();
  EXPECT_TRUE(sound->ClipsReady()) << "with the music off the effects wait for no render";
  EXPECT_TRUE(log.calls.empty());
}

// The slot's piece is rendered only once the slot asks for it; the board's
// plays on meanwhile, and going back plays the board's at once.
TEST(SoundManager, APieceFirstWantedRendersWhileTheOnePlayingGoesOn) {
  SoundFixture f;
  f.log.calls.clear();
  f.sound->SetTheme(MusicTheme::Slot);
  EXPECT_TRUE(f.log.calls.empty()) << "no frame waits for the render";
  // The board's piece still plays, but it is not the one now wanted, so the music does not count
  // as heard.
  EXPECT_FALSE(f.sound->MusicHeard());
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!f.sound->MusicHeard() && std::chrono::steady_clock::now() < until) {
    f.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(f.sound->MusicHeard());
  EXPECT_EQ(f.log.calls, std::vector<std::string>{"music"});
  // The board's piece is already rendered, so it starts within this call and no frame is stepped
  // before the checks.
  f.sound->SetTheme(MusicTheme::Board);
  EXPECT_TRUE(f.sound->MusicHeard());
  EXPECT_EQ(f.log.calls, (std::vector<std::string>{"music", "music"}));
}

// Writes each request as a letter for its kind and, for two of them, the number of the enum value,
// so one list shows kind, strength and order.
struct RecordingHaptics : IHapticFeedback {
  explicit RecordingHaptics(std::vector<std::string>& log_) : log(log_) {}
  std::vector<std::string>& log;
  bool IsSupported() const override { return true; }
  void Notification(NotificationFeedback k) override { log.push_back("n" + std::to_string(static_cast<int>(k))); }
  void Impact(ImpactFeedback k) override { log.push_back("i" + std::to_string(static_cast<int>(k))); }
  void Selection() override { log.push_back("s"); }
};

TEST(TapticManager, RequestsReachThePlatformOnlyWhileOn) {
  ViewFixture f;
  std::vector<std::string> log;
  TapticManager* taptic = TapticManager::Instance();
  taptic->SetFeedback(std::make_unique<RecordingHaptics>(log));
  EXPECT_TRUE(taptic->IsOn());
  taptic->Impact(ImpactFeedback::Heavy);
  taptic->Switch();
  // As with the sound keys, 1 is stored for off.
  EXPECT_EQ(kit::PlayerPrefs::GetInt("HapticIsOn", -1), 1);
  taptic->Notification(NotificationFeedback::Success);
  taptic->Selection();
  taptic->Switch();
  taptic->Selection();
  // Heavy has the value 2, hence i2. The success notice and the first selection fell between the
  // two switches and are missing.
  EXPECT_EQ(log, (std::vector<std::string>{"i2", "s"}));
}

// Adds the switch to a finished button and gives it its image, label and two looks before a frame
// runs, because the first frame already shows the stored state.
template <class T, class Service>
T* MakeSwitch(kit::Scene& scene, const std::string& name, Service* service) {
  kit::GameObject* canvas = scene.CreateObject("Canvas");
  ui::ButtonParts parts = ui::MakeButton(*canvas, name, kit::RectTransform::At({0.5f, 0.5f}, {}, {300, 100}), "", 40,
                                         {1, 1, 1, 1}, {0, 0, 0, 1});
  auto* button = parts.object->AddComponent<T>(service);
  button->image = parts.image;
  button->label = parts.label;
  button->activeSp = {"on", {0, 1, 0, 1}};
  button->inactiveSp = {"off", {0.5f, 0.5f, 0.5f, 1}};
  return button;
}

TEST(SwitchButton, ShowsTheStoredStateAndFlipsOnClick) {
  SoundFixture f;
  TapticManager::Instance();
  // Stores off for the haptics before the first frame, while the sound key is untouched, so the
  // two buttons must start out different.
  kit::PlayerPrefs::SetInt("HapticIsOn", 1);
  auto* se = MakeSwitch<SeButton>(*f.scene, "SeButton", SoundManager::Instance());
  auto* vibe = MakeSwitch<VibeButton>(*f.scene, "VibeButton", TapticManager::Instance());
  f.Step();
  EXPECT_EQ(se->label->text, "on");
  EXPECT_EQ(vibe->label->text, "off");
  // The clicks are followed by no step: the label, the colour and the manager's state have to
  // change within the click itself.
  se->gameObject().GetComponent<kit::Button>()->Click();
  vibe->gameObject().GetComponent<kit::Button>()->Click();
  EXPECT_EQ(se->label->text, "off");
  EXPECT_EQ(se->image->color, (kit::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(f.sound->IsOnSe());
  EXPECT_EQ(vibe->label->text, "on");
  EXPECT_TRUE(TapticManager::Instance()->IsOn());
}

}  // namespace
}  // namespace zorbel
