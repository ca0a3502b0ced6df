#pragma once
// One slot play as a phase machine (one manager in the slot scene).
//
//   Standby --start, after its interval--> WaitTapLever --lever-->
//   WaitCameraMoveForward -> WaitStop1st -> WaitStop2nd -> WaitStop3rd ->
//   ShowResult -> Standby (no prize) | ShowResultPopup (prize, once paid)
//   --popup closed--> Standby
//
// A play is paid for at start (count -1), before the lever; the result is
// drawn then too, and a prize drawn is entered in the SlotPrizeBook at once.
// Waits count game seconds from `slotPhaseIntervals`. A prize is paid through
// the slot mission controller before the popup shows; while that request
// fails the play stays at ShowResult (the close button still leaves the
// slot). A prize whose request the player gives up stays owed: the play ends
// at Standby with the unpaid notice. Buttons pressed out of turn do nothing.
//
// Opening the slot with prizes owed pays them first, oldest first, each
// shown with its reels and popup as if just won; the first one that stays
// unpaid ends that (notice shown) until the next opening.
#include <string>
#include <vector>

#include "kit/routine/cancellation.h"
#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/stream/reactive_property.h"
#include "kit/stream/subject.h"
#include "slot/i_slot_mission_controller.h"
#include "slot/i_slot_random.h"
#include "slot/lottery_result.h"
#include "slot/slot_phase.h"
#include "slot/slot_phase_interval.h"

namespace kit {
class LineRenderer;
}

namespace zorbel {

class ConfigManager;
class SlotCounter;

class SlotManager : public kit::Component {
 public:
  static constexpr float kBackgroundAlpha = 0.9f;
  static constexpr float kBackgroundFadeSeconds = 0.5f;
  // Shown at Standby while a prize of this opening stays unpaid.
  static constexpr const char* kUnpaidNoticeText =
      "ポイントの受け取りが完了していません。次にスロットを開いたときに受け取ります。";

  // Everything given must outlive the manager; `slotCounter` and `bgSprite`
  // may be null.
  SlotManager(ISlotMissionController& missions, const ConfigManager& config, ISlotRandom& random, SlotCounter* counter,
              std::vector<SlotPhaseInterval> intervals)
      : slotPhaseIntervals(std::move(intervals)),
        slotCounter(counter),
        _slotMissionController(missions),
        _config(config),
        _random(random) {}

  std::vector<SlotPhaseInterval> slotPhaseIntervals;
  // The backdrop behind the machine, faded in when the scene starts.
  kit::LineRenderer* bgSprite = nullptr;
  SlotCounter* slotCounter;

  void Start() override;
  void OnDestroy() override;

  // The scene's buttons.
  void SlotStart();
  void ShowVideo();
  void TapLever();
  void ClosedPopup();
  void CloseSlot();

  bool CanPlay() const;
  float GetInterval(SlotPhase phase) const { return GetSlotPhaseInterval(slotPhaseIntervals, phase); }
  // The server mission of a prize; -1 for NoPrize.
  int MissionIdOf(LotteryResult result) const;

  SlotPhase Phase() const { return _reactivePhase.Value(); }
  LotteryResult Result() const { return _reactiveResult.Value(); }
  const kit::Observable<SlotPhase>& OnChangedPhase() const { return _reactivePhase; }
  const kit::Observable<LotteryResult>& OnSetLotteryResult() const { return _reactiveResult; }
  const kit::Observable<bool>& OnPlayableChecked() const { return _onPlayableChecked; }
  // The word shown over the Standby buttons, "" for none (notified at once
  // on subscription): the unpaid notice, or that no video is ready. The next
  // start takes it away.
  const std::string& Notice() const { return _notice.Value(); }
  bool UnpaidNotice() const { return Notice() == kUnpaidNoticeText; }
  const kit::Observable<std::string>& OnChangedNotice() const { return _notice; }
  // The video button found no video ready; an unpaid notice stays.
  void ShowNoVideoNotice();

 private:
  void SetOdds();
  void CheckCount();
  void SetLotteryResult();
  kit::Routine StandbyRoutine();
  kit::Routine PlayRoutine();
  kit::Routine SettleOwedRoutine();
  void EndPlay();

  ISlotMissionController& _slotMissionController;
  const ConfigManager& _config;
  ISlotRandom& _random;
  kit::ReactiveProperty<SlotPhase> _reactivePhase{SlotPhase::Standby};
  kit::ReactiveProperty<LotteryResult> _reactiveResult{LotteryResult::FirstPrize};
  kit::Subject<bool> _onPlayableChecked;
  kit::ReactiveProperty<std::string> _notice{std::string()};
  kit::CancellationSource _cancel;
  std::string _ticket;    // the prize of the play under way, "" for none
  bool _playing = false;  // from start until the play is back at Standby
  bool _settlingOwed = false;
  bool _leverPulled = false;
  bool _destroyed = false;
};

}  // namespace zorbel
