/*
 * Plays the slot one round at a time and settles prizes left owing by earlier ones. SlotStart
 * takes a play and starts StandbyRoutine, which draws the result, books a payable prize and then
 * unlocks the lever. TapLever starts PlayRoutine, which steps through the reel phases, pays under
 * the booked _ticket and raises the popup that ClosedPopup ends. _playing bars a second start
 * until EndPlay, and SettleOwedRoutine holds it too. Start sets the odds, so it has to come before
 * any draw.
 */
#include "slot/slot_manager.h"

#include "kit/log/log.h"
#include "kit/render3d/renderers.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/tweens.h"
#include "shared/ads/rewarded_video_offer.h"
#include "shared/config/config_manager.h"
#include "slot/slot_counter.h"
#include "slot/slot_lottery.h"
#include "slot/slot_prize_book.h"
#include "slot/slot_scene_util.h"
#include "slot/slot_util.h"

namespace zorbel {

void SlotManager::Start() {
  if (slotCounter) slotCounter->AddDailyChances();
  SetOdds();
  if (bgSprite) {
    // Owned by the backdrop's object, so the fade ends with it.
    kit::DoFade(&bgSprite->gameObject(), bgSprite->color.a, kBackgroundAlpha, kBackgroundFadeSeconds).SetUnscaled();
  }
  CheckCount();
  // Skipped for an empty book, since the routine would lock out SlotStart until it reached its own
  // EndPlay.
  if (!SlotPrizeBook::Owed().empty()) StartRoutine(SettleOwedRoutine());
}

void SlotManager::OnDestroy() {
  _destroyed = true;
  _cancel.Cancel();
  SlotUtil::HasPlayedFirstDaySlot();
}

bool SlotManager::CanPlay() const { return SlotUtil::SlotCount() > 0; }

int SlotManager::MissionIdOf(LotteryResult result) const {
  switch (result) {
    case LotteryResult::FirstPrize:
      return _config.GetFirstPrizeMissionId();
    case LotteryResult::SecondPrize:
      return _config.GetSecondPrizeMissionId();
    case LotteryResult::ThirdPrize:
      return _config.GetThirdPrizeMissionId();
    case LotteryResult::FourthPrize:
      return _config.GetFourthPrizeMissionId();
    case LotteryResult::NoPrize:
      return -1;
  }
  return -1;
}

void SlotManager::SetOdds() {
  SlotLottery::SetRates(_config.GetFirstPrizeRate(), _config.GetSecondPrizeRate(), _config.GetThirdPrizeRate(),
                        _config.GetFourthPrizeRate());
}

void SlotManager::CheckCount() {
  if (!CanPlay()) SlotUtil::EmptyTodaySlot();
  _onPlayableChecked.OnNext(CanPlay());
}

void SlotManager::SlotStart() {
  // _playing also covers SettleOwedRoutine, where the phase returns to Standby between prizes and
  // a start could otherwise slip in.
  if (!CanPlay() || _playing) return;
  _playing = true;
  _leverPulled = false;
  _notice.SetValue("");
  if (slotCounter) {
    slotCounter->Use();
    slotCounter->SetPlayInHand(true);
  } else {
    SlotUtil::SetSlotCount(SlotUtil::SlotCount() - 1);
  }
  StartRoutine(StandbyRoutine());
  CheckCount();
  if (!SlotUtil::HasEmptyTodaySlot()) SlotUtil::EmptyTodaySlot();
}

void SlotManager::ShowVideo() {
  const int add = _config.GetRewardSlotCount();
  if (slotCounter) {
    slotCounter->AddCount(add);
  } else {
    SlotUtil::SetSlotCount(SlotUtil::SlotCount() + add);
  }
  CheckCount();
  // The plays are added first so that CanPlay passes: 0 plays and a reward of 3 give 3, and the
  // start leaves 2. During a play this call does nothing and the added plays remain.
  SlotStart();
}

void SlotManager::TapLever() {
  // The flag stops a second tap that comes before PlayRoutine has moved the phase, which would run
  // two routines on one ticket.
  if (Phase() != SlotPhase::WaitTapLever || _leverPulled) return;
  _leverPulled = true;
  StartRoutine(PlayRoutine());
}

void SlotManager::ClosedPopup() {
  if (Phase() != SlotPhase::ShowResultPopup) return;
  CheckCount();
  // Paying what is owed goes on with the next prize, if any.
  if (_settlingOwed) {
    // Leaving ShowResultPopup is what SettleOwedRoutine waits for; EndPlay here would clear
    // _playing while prizes may still be waiting.
    _reactivePhase.SetValue(SlotPhase::Standby);
    return;
  }
  EndPlay();
}

void SlotManager::CloseSlot() { SlotSceneUtil::CloseSlotScene(); }

void SlotManager::ShowNoVideoNotice() {
  if (UnpaidNotice()) return;
  _notice.SetValue(kNoRewardedVideoText);
}

void SlotManager::SetLotteryResult() {
  _reactiveResult.SetValueAndForceNotify(SlotLottery::Draw(_random, _config.GetFirstSlotPrizeCount()));
}

void SlotManager::EndPlay() {
  _playing = false;
  if (slotCounter) slotCounter->SetPlayInHand(false);
  _reactivePhase.SetValue(SlotPhase::Standby);
}

kit::Routine SlotManager::StandbyRoutine() {
  SetLotteryResult();
  // Owed from the draw on: a play killed or closed before its prize was paid
  // is paid at the next opening.
  const int missionId = MissionIdOf(Result());
  // A prize whose mission id is 0 or less gets no ticket and no entry; the reels still run, and
  // PlayRoutine then ends the play with an error logged.
  _ticket = Result() != LotteryResult::NoPrize && missionId > 0 ? SlotPrizeBook::Owe(missionId, Result()) : "";
  _reactivePhase.SetValue(SlotPhase::Standby);
  co_await kit::WaitSeconds(GetInterval(SlotPhase::Standby));
  _reactivePhase.SetValue(SlotPhase::WaitTapLever);
}

kit::Routine SlotManager::PlayRoutine() {
  // With the default intervals these steps take 0.9 + 0.7 + 0.7 + 1.0 + 1.4 = 4.7 game seconds,
  // and only then is the payment asked for.
  for (SlotPhase phase : {SlotPhase::WaitCameraMoveForward, SlotPhase::WaitStop1st, SlotPhase::WaitStop2nd,
                          SlotPhase::WaitStop3rd, SlotPhase::ShowResult}) {
    _reactivePhase.SetValue(phase);
    co_await kit::WaitSeconds(GetInterval(phase));
  }
  const LotteryResult result = Result();
  if (result == LotteryResult::NoPrize) {
    EndPlay();
    co_return;
  }
  const int missionId = MissionIdOf(result);
  if (missionId <= 0) {
    // Without a mission nothing can be paid; the play ends without a popup
    // rather than announce points nobody gets.
    kit::log::Error("slot: no server mission for %s (mission id %d); the prize is not paid", LotteryResultName(result),
                    missionId);
    EndPlay();
    co_return;
  }
  auto pay = _slotMissionController.GetPoint(missionId, _ticket, false, _cancel.Token());
  const bool paid = co_await pay;
  // After OnDestroy nothing is struck off, even for a paid prize: its entry stays, and the next
  // opening asks again with triedBefore true.
  if (_destroyed) co_return;
  if (!paid) {
    kit::log::Info("slot: the prize of mission %d stays owed until the next opening", missionId);
    _notice.SetValue(kUnpaidNoticeText);
    EndPlay();
    co_return;
  }
  SlotPrizeBook::Paid(_ticket);
  _reactivePhase.SetValue(SlotPhase::ShowResultPopup);
}

kit::Routine SlotManager::SettleOwedRoutine() {
  _playing = true;
  _settlingOwed = true;
  // Owed returns a copy, so Paid can rewrite the stored list while the loop goes on.
  for (const OwedSlotPrize& prize : SlotPrizeBook::Owed()) {
    kit::log::Info("slot: paying the prize owed from an earlier play (%s, mission %d)", LotteryResultName(prize.result),
                   prize.missionId);
    _reactiveResult.SetValueAndForceNotify(prize.result);
    _reactivePhase.SetValue(SlotPhase::ShowResult);
    auto pay = _slotMissionController.GetPoint(prize.missionId, prize.ticket, true, _cancel.Token());
    const bool paid = co_await pay;
    if (_destroyed) co_return;
    if (!paid) {
      _notice.SetValue(kUnpaidNoticeText);
      // With three prizes owed and the second one unpaid, the first is off the book and the other
      // two stay on it.
      break;
    }
    SlotPrizeBook::Paid(prize.ticket);
    _reactivePhase.SetValue(SlotPhase::ShowResultPopup);
    kit::WaitUntil closed([this] { return Phase() != SlotPhase::ShowResultPopup; });
    co_await closed;
  }
  _settlingOwed = false;
  CheckCount();
  EndPlay();
}

}  // namespace zorbel
