#include "pointsystem/ingame/flow/point_system_view.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "shared/time/local_time.h"

namespace zorbel {

using Qz::PointSystem::Shared::PointSystemError;
using Qz::PointSystem::Shared::PointSystemErrorCode;
using Qz::PointSystem::Shared::PSRequestError;

std::string PointSystemView::PointSystemErrorText(PointSystemErrorCode code) {
  return RequestFailure::CodeText(static_cast<std::int32_t>(code));
}

void PointSystemView::Start() {
  kit::SceneManager::Main().DontDestroyOnLoad(&gameObject());
  Subscribe();
  // The sheet may have arrived before this view started.
  _hasLoadedSheetData = _installer.MissionData().AlreadyLoaded();
  CheckChangedDate();
  StartRoutine(Initialize());
}

void PointSystemView::OnDestroy() { _subscriptions.Clear(); }

void PointSystemView::Subscribe() {
  _subscriptions += _installer.MissionCompleteEvents().ObservableCompleteMission().Subscribe(
      [this](const MissionCompletePresenter::Claim& claim) { OnCompleteMission(claim.first); });
  _subscriptions += _installer.ActionMissionEvents().ObservableActionMission().Subscribe(
      [this](const int& number) { OnActionMission(number); });
  _subscriptions += _installer.MissionData().OnLoaded().Subscribe([this](const kit::Unit&) {
    _hasLoadedSheetData = true;
    TryCombine();
  });
  _subscriptions += _installer.MissionData().OnCombined().Subscribe([this](const kit::Unit&) {
    if (_hasCombined) return;
    _hasCombined = true;
    StartRoutine(RunAfterCombined());
  });
  _subscriptions += _installer.MissionCompleteEvents().ObservableClaimNotApproved().Subscribe(
      [this](const MissionCompletePresenter::Claim& claim) { OnClaimNotApproved(claim.first, claim.second); });
  // Failures the requests could not settle themselves (the loading scene
  // reads these during start-up).
  _subscriptions += _installer.RequestFailures().ObservableFailed().Subscribe([this](const RequestFailure& failure) {
    if (failure.kind == RequestFailure::Kind::Transport) {
      _requestError.OnNext(failure.detail);
    } else {
      _pointSystemError.OnNext(failure.detail);
    }
  });
}

void PointSystemView::CheckChangedDate() {
  const std::string today = LocalTime::DateText(_installer.Clock().Now());
  if (kit::PlayerPrefs::GetString(kMissionActionDateKey, today) == today) return;
  kit::PlayerPrefs::SetInt(RequestMissionDataManager::kFirstLaunchKey, 1);
  kit::PlayerPrefs::Save();
  _hasChangedDate = true;
}

kit::Routine PointSystemView::Initialize() {
  kit::log::Debug("ミッション  init");
  _installer.ExchangeIds().Init(_installer.IsDevelopment());
  _installer.Client().system.Initialize(_installer.IsDevelopment());
  kit::CancellationSource source;
  // A step that was given up ends start-up here; the loading scene offers a retry.
  if (!co_await _installer.PointSystem().RegisterUser(source.Token())) co_return;
  _missionResults = co_await _installer.PointSystem().GetMission(source.Token());
  source.Cancel();
  _hasMissionsFetched = true;
  TryCombine();
}

void PointSystemView::TryCombine() {
  if (!_hasMissionsFetched || !_hasLoadedSheetData || _installer.MissionData().HasCombined()) return;
  _installer.MissionData().CombineMissionData(_missionResults);
}

kit::Routine PointSystemView::RunAfterCombined() {
  kit::CancellationSource source;
  if (_hasChangedDate) {
    _installer.MissionProgress().ResetAllAdvance();
    co_await FailurePass(source.Token());
    if (!_failurePassDone) co_return;
  }
  co_await ActionPass(source.Token());
}

kit::Routine PointSystemView::FailurePass(kit::CancellationToken cancel) {
  // A copy: the rows are only read, but a claim could not rebuild them meanwhile anyway.
  const auto entries = _installer.MissionData().MissionDatas().Entries();
  for (const auto& [key, rows] : entries) {
    for (const MissionData& row : rows) {
      if (!co_await _installer.PointSystem().MissionFailed(row.MissionID, row.MissionNumber, cancel)) co_return;
    }
  }
  _failurePassDone = true;
}

kit::Routine PointSystemView::ActionPass(kit::CancellationToken cancel) {
  std::vector<MissionData> noted;
  for (const auto& [key, rows] : _installer.MissionData().MissionDatas().Entries()) {
    int completed = _installer.MissionCompletedCount().GetMissionCompletedCount(key);
    if (completed < 0 || completed >= static_cast<int>(rows.size())) continue;
    ++_missionsCount;
    noted.push_back(rows[static_cast<std::size_t>(completed)]);
  }
  _actionPassStarted = true;
  if (noted.empty()) {
    CompleteInit();
    co_return;
  }
  for (const MissionData& row : noted) {
    co_await _installer.PointSystem().MissionAction(row.MissionID, row.MissionNumber, cancel);
  }
}

void PointSystemView::OnActionMission(int /*missionNumber*/) {
  // Only start-up confirmations count; later ones (next missions after a
  // claim, the slot's prize missions) must not complete start-up early.
  if (!_actionPassStarted || _hasCompleteInit) return;
  ++_actionMissionCount;
  kit::log::Debug("ミッション数 : %d  参加数 : %d", _missionsCount, _actionMissionCount);
  if (_actionMissionCount == _missionsCount) CompleteInit();
}

void PointSystemView::CompleteInit() {
  if (_hasCompleteInit) return;
  _hasCompleteInit = true;
  kit::PlayerPrefs::SetString(kMissionActionDateKey, LocalTime::DateText(_installer.Clock().Now()));
  kit::PlayerPrefs::Save();
  _onCompleteInit.OnNext({});
}

void PointSystemView::OnCompleteMission(int missionNumber) {
  // The claim's local effect touches two stores, in this order, each write
  // durable before the next:
  //  1. the claimed count in the save file (the key moves on to its next
  //     mission; saving the same claim again changes nothing);
  //  2. the option data of the attempt in the key-value store, forgotten (a
  //     later failure pass has nothing to report for it).
  // A kill before 1 leaves the attempt's option data: the row is still
  // cleared, not re-actioned (an actioned mission is not sent again), and a
  // new claim is refused by the service and settled from its history. A kill
  // between 1 and 2 leaves option data of a mission that is no longer
  // current: only the next day's failure pass reads it, and its refusal
  // ("already closed") is settled. No order of kills opens a second attempt
  // of a claimed mission on the same day, so nothing is paid twice.
  if (missionNumber > 0) _installer.SaveCompletedMission().SaveCompletedMission(missionNumber);
  _installer.MissionActions().SaveOptionData(missionNumber, "");
  StartRoutine(_installer.PointSystem().RegisterUser());
  if (const MissionData* next = NextRowAfter(missionNumber)) {
    StartRoutine(_installer.PointSystem().MissionAction(next->MissionID, next->MissionNumber));
  }
}

void PointSystemView::OnClaimNotApproved(int missionNumber, int missionId) {
  // The service has no attempt to complete: open a new one, so the cleared
  // mission can be claimed, and show the service's balance.
  StartRoutine(_installer.PointSystem().RegisterUser());
  if (missionNumber > 0) StartRoutine(_installer.PointSystem().MissionAction(missionId, missionNumber));
}

const MissionData* PointSystemView::NextRowAfter(int missionNumber) const {
  for (const auto& [key, rows] : _installer.MissionData().MissionDatas().Entries()) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].MissionNumber != missionNumber) continue;
      return i + 1 < rows.size() ? &rows[i + 1] : nullptr;
    }
  }
  return nullptr;
}

}  // namespace zorbel
