/*
 * Keeps one mission row in step with its progress record. Setting the record subscribes the row to
 * events of its key, and each matching event redraws the texts, the gauge and the button state.
 * Tick runs the countdown; it and UpdateInfo both go through CheckTimer, which opens a locked row
 * at most once. A tap on a cleared row starts a claim routine, while the unlock button shows a
 * video whose callback works on the record and reaches the row through a shared cell that is
 * nulled when the row ends.
 */
#include "pointsystem/ingame/view/mission_task_view.h"

#include <algorithm>

#include "kit/scene/game_object.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/core/i_point_system_controller.h"
#include "pointsystem/ingame/mission/i_complete_mission_notice_controller.h"
#include "pointsystem/ingame/mission/i_reset_mission_progress_controller.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/analytics/i_analytics_manager.h"
#include "shared/mission/i_advance_mission_presenter.h"

namespace zorbel {

std::string MissionTaskView::TimerText(int remainSec) {
  // A negative rest counts as zero. 3725 s splits into 1 hour, 125 / 60 = 2 minutes and 5 seconds.
  remainSec = std::max(0, remainSec);
  return std::to_string(remainSec / 3600) + "時間" + std::to_string(remainSec % 3600 / 60) + "分" +
         std::to_string(remainSec % 60) + "秒";
}

// Nulls the cell as OnDestroy does, so a late video callback finds null whichever of the two ran.
MissionTaskView::~MissionTaskView() { *_self = nullptr; }

void MissionTaskView::Listen() {
  // Without this, a second record would leave the row subscribed twice.
  _subscriptions.Clear();
  // Compares with the record held when the event arrives, not with a key fixed at subscription.
  auto own = [this](const std::string& key) { return _progressData && key == _progressData->BaseKey(); };
  auto refresh = [this](const std::string&) { UpdateInfo(); };
  _subscriptions += kit::SubscribeFiltered(_services.advanceEvents.ObservableAdvancedMission(), own, refresh);
  _subscriptions += kit::SubscribeFiltered(_services.advanceEvents.ObservableUpdateInfo(), own, refresh);
}

void MissionTaskView::OnDestroy() {
  *_self = nullptr;
  _subscriptions.Clear();
}

void MissionTaskView::SetMissionProgressData(std::shared_ptr<BaseMissionProgressData> record,
                                             std::string descriptionStr, int point) {
  _progressData = std::move(record);
  _baseStr = std::move(descriptionStr);
  _point = point;
  // Must be set before UpdateInfo, whose CheckTimer reads it: a record that starts out unlocked
  // loses its cover but keeps its count.
  isUnlockedAtStartup = _progressData && !_progressData->IsLocked();
  Listen();
  UpdateInfo();
}

void MissionTaskView::UpdateInfo() {
  // A row being rebuilt away no longer speaks for its key.
  if (!_progressData || gameObject().IsDestroyed()) return;
  // Runs before the numbers are read, since it may reset the key's count.
  CheckTimer();
  const BaseMissionProgressData& data = *_progressData;
  _descriptionStr = data.CreateTaskName(_baseStr);
  if (_parts.missionText) _parts.missionText->text = _descriptionStr;
  if (_parts.lockedMissionText) _parts.lockedMissionText->text = _descriptionStr;
  const int goal = data.ClearCondition();
  // A count past the goal is shown as the goal: 7 of 5 reads "5/5".
  if (_parts.progressText)
    _parts.progressText->text = std::to_string(std::min(data.AdvanceCount(), goal)) + "/" + std::to_string(goal);
  if (_parts.progressGauge) _parts.progressGauge->fillAmount = std::clamp(data.GetProgress(), 0.0f, 1.0f);
  if (_parts.pointText) _parts.pointText->text = std::to_string(_point);
  if (data.HasCleared()) {
    ShowCleared();
  } else {
    ShowPlaying();
  }
}

void MissionTaskView::ShowCleared() {
  if (_parts.stateText) _parts.stateText->text = kClearedText;
  if (_parts.greyOverlay) _parts.greyOverlay->SetActive(false);
  // Sent on every refresh of a cleared row, not just on the first.
  _services.notice.Notice(_descriptionStr, _progressData->MissionNumber(), _progressData->ClearCondition());
}

void MissionTaskView::ShowPlaying() {
  if (_parts.stateText) _parts.stateText->text = kPlayingText;
  if (_parts.greyOverlay) _parts.greyOverlay->SetActive(true);
}

void MissionTaskView::Tick() {
  if (_hasUnlocked || !_progressData) return;
  if (_parts.timerText) _parts.timerText->text = TimerText(_progressData->RemainSec());
  // True only for a row that was locked at the start and has just opened; its count was reset, so
  // the row is drawn again.
  if (CheckTimer()) UpdateInfo();
}

bool MissionTaskView::CheckTimer() {
  if (!_progressData || _progressData->IsLocked() || _hasUnlocked) return false;
  // Set before the reset: should that raise an event for this key, the nested CheckTimer returns
  // at once.
  _hasUnlocked = true;
  if (_parts.lockCover) _parts.lockCover->SetActive(false);
  if (isUnlockedAtStartup) return false;
  // Events counted before the lock was set do not count for this mission.
  _services.resetProgress.ResetProgress(_progressData->BaseKey());
  return true;
}

void MissionTaskView::TapGetButton() {
  if (!_progressData) return;
  // Read once before publishing, so the listeners and the claim below act on the same answer.
  const bool cleared = _progressData->HasCleared();
  _onTapGetButton.OnNext(cleared);
  if (!cleared) return;
  // The server answers a repeated completion as approved again, and every
  // approval moves the key on by one mission: one claim at a time.
  if (IsClaiming()) return;
  _claim = _services.claimRoutines.Start(
      _services.pointSystem.MissionComplete(_progressData->MissionId(), _progressData->MissionNumber()));
}

void MissionTaskView::TapUnlockButton() {
  if (!_progressData || _hasUnlocked) return;
  // The list may be rebuilt while the video plays (a claim's answer): the
  // unlock is stored for the mission, so a new row of it finds it unlocked.
  std::shared_ptr<BaseMissionProgressData> record = _progressData;
  // The callback shares the record but only watches the cell: the lock fails once the row is
  // deleted, and the cell holds null once it is destroyed.
  std::weak_ptr<MissionTaskView*> self = _self;
  IResetMissionProgressController* reset = &_services.resetProgress;
  IAnalyticsManager* analytics = &_services.analytics;
  _services.ads.ShowReward(
      [record, self, reset, analytics] {
        // Comes before the refresh, whose CheckTimer lifts the cover only for a record that is no
        // longer locked.
        record->ForceUnlock();
        reset->ResetProgress(record->BaseKey());
        if (auto row = self.lock(); row && *row) (*row)->UpdateInfo();
        analytics->SendRewardEvent(record->BaseKey());
      },
      [] {});
}

}  // namespace zorbel
