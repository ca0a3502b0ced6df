#pragma once
// One row of the mission list: the current mission of one key with its text,
// progress ("3/5" and a gauge), reward points and state ("受取" when cleared,
// "遊ぶ" under a grey overlay otherwise). A row locked by the unlock timer
// shows a cover with the time left ("2時間59分59秒") and a button that
// unlocks it at once after a rewarded video.
//
// Lifetime: made by MissionTaskManageView and destroyed when the list is
// rebuilt; everything in Services must outlive it. Its claim runs on
// Services::claimRoutines, so the rebuild that follows a claim cannot end it.
//
// The row sits in a popup that is inactive while hidden, yet its record
// must keep up (counts, the unlock on time): it listens from the moment it
// gets its record, and the list, which is always active, ticks it each frame.
#include <memory>
#include <string>

#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "pointsystem/ingame/mission/base_mission_progress_data.h"

namespace kit {
class GameObject;
class UiImage;
class UiText;
}  // namespace kit

namespace zorbel {

class IAdManager;
class IAnalyticsManager;
class IAdvanceMissionPresenter;
class ICompleteMissionNoticeController;
class IPointSystemController;
class IResetMissionProgressController;

class MissionTaskView : public kit::Component {
 public:
  struct Services {
    const IAdvanceMissionPresenter& advanceEvents;
    ICompleteMissionNoticeController& notice;
    IPointSystemController& pointSystem;
    IResetMissionProgressController& resetProgress;
    IAdManager& ads;
    IAnalyticsManager& analytics;
    kit::Scheduler& claimRoutines;
  };
  // The display parts of the row, in its tree; any may be null.
  struct Parts {
    kit::UiText* missionText = nullptr;
    kit::UiText* progressText = nullptr;
    kit::UiText* pointText = nullptr;
    kit::UiText* stateText = nullptr;
    kit::UiText* timerText = nullptr;
    kit::UiText* lockedMissionText = nullptr;  // the mission's text on the lock cover
    kit::UiImage* progressGauge = nullptr;
    kit::GameObject* lockCover = nullptr;
    kit::GameObject* greyOverlay = nullptr;
  };

  static constexpr const char* kClearedText = "受取";
  static constexpr const char* kPlayingText = "遊ぶ";

  MissionTaskView(Services services, Parts parts) : _services(services), _parts(parts) {}
  ~MissionTaskView() override;

  void OnDestroy() override;
  // The per-frame work: the countdown and unlock of a locked row.
  void Tick();

  void SetMissionProgressData(std::shared_ptr<BaseMissionProgressData> record, std::string descriptionStr, int point);
  void UpdateInfo();
  // The row's main button: a cleared row is claimed; either way the tap is published.
  void TapGetButton();
  // The lock cover's button: a rewarded video unlocks the row.
  void TapUnlockButton();

  // Whether the row was cleared when its main button was tapped.
  const kit::Observable<bool>& OnTapGetButton() const { return _onTapGetButton; }

  // "{0}時間{1}分{2}秒" of whole seconds, without leading zeros.
  static std::string TimerText(int remainSec);
  const std::shared_ptr<BaseMissionProgressData>& ProgressData() const { return _progressData; }
  const std::string& DescriptionStr() const { return _descriptionStr; }
  bool HasUnlocked() const { return _hasUnlocked; }
  // A claim is on its way (a failed one ends when the player closes its
  // error popup, or goes on when it is sent again).
  bool IsClaiming() const { return _claim.IsRunning(); }

 private:
  // Unlocks the row once its record is no longer locked; true when that
  // reset the key's count.
  bool CheckTimer();
  void Listen();
  void ShowCleared();
  void ShowPlaying();

  Services _services;
  Parts _parts;
  std::shared_ptr<BaseMissionProgressData> _progressData;
  std::string _baseStr;
  std::string _descriptionStr;
  int _point = 0;
  bool _hasUnlocked = false;
  bool isUnlockedAtStartup = false;
  kit::RoutineHandle _claim;
  // Cleared when the row ends, so a video that ends later finds no row.
  std::shared_ptr<MissionTaskView*> _self = std::make_shared<MissionTaskView*>(this);
  kit::Subject<bool> _onTapGetButton;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
