#pragma once
// The persistent start-up and claim flow of the point system. Made in the
// loading scene, it keeps itself across scene loads and lives for the run.
//
// Start-up (once): new-day check; client initialization; registration; the
// server's missions; when the mission sheet is also loaded, the two are
// combined; on a new day local progress is reset and every open mission is
// reported failed; then the current mission of each key is actioned. When
// every action is confirmed, OnCompleteInit fires and today is stored as the
// date of the last completed start-up.
//
// Claims (later): a completed claim refreshes the balance by registering
// again and actions the next mission of the key, both without waiting.
//
// Failures that no request settled are republished as texts (the loading
// scene shows them); a failed step keeps start-up waiting, and a step given
// up ends it.
#include <string>

#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "pointsystem/ingame/flow/point_system_installer.h"

namespace zorbel {

class PointSystemView : public kit::Component {
 public:
  static constexpr const char* kMissionActionDateKey = "MissionActionDate";

  // `installer` must outlive the view.
  explicit PointSystemView(PointSystemInstaller& installer) : _installer(installer) {}

  void Start() override;
  void OnDestroy() override;

  bool HasCompleteInit() const { return _hasCompleteInit; }
  const kit::Observable<kit::Unit>& OnCompleteInit() const { return _onCompleteInit; }

  // The text the error popup shows: the request error's message, or
  // "ポイントシステムエラーコード " + the code's name for a service error.
  const kit::Observable<std::string>& ObservableRequestError() const { return _requestError; }
  const kit::Observable<std::string>& ObservablePointSystemError() const { return _pointSystemError; }

  static std::string PointSystemErrorText(Qz::PointSystem::Shared::PointSystemErrorCode code);

  // Start-up progress, for the loading scene and diagnostics.
  int MissionsCount() const { return _missionsCount; }
  int ActionMissionCount() const { return _actionMissionCount; }

 private:
  void Subscribe();
  void CheckChangedDate();
  kit::Routine Initialize();
  void TryCombine();
  kit::Routine RunAfterCombined();
  kit::Routine FailurePass(kit::CancellationToken cancel);
  kit::Routine ActionPass(kit::CancellationToken cancel);
  void OnActionMission(int missionNumber);
  void OnCompleteMission(int missionNumber);
  void OnClaimNotApproved(int missionNumber, int missionId);
  const MissionData* NextRowAfter(int missionNumber) const;
  void CompleteInit();

  PointSystemInstaller& _installer;
  kit::SubscriptionBag _subscriptions;
  bool _hasMissionsFetched = false;
  bool _hasLoadedSheetData = false;
  bool _hasChangedDate = false;
  bool _hasCombined = false;
  bool _hasCompleteInit = false;
  bool _actionPassStarted = false;
  bool _failurePassDone = false;
  int _missionsCount = 0;
  int _actionMissionCount = 0;
  IPointSystemController::Missions _missionResults;
  kit::Subject<kit::Unit> _onCompleteInit;
  kit::Subject<std::string> _requestError;
  kit::Subject<std::string> _pointSystemError;
};

}  // namespace zorbel
