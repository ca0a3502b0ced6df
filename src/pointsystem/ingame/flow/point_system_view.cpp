#include "pointsystem/ingame/flow/point_system_view.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "pointsystem/ingame/common/local_time.h"

namespace zorbel {

using Qz::PointSystem::Shared::PointSystemError;
using Qz::PointSystem::Shared::PointSystemErrorCode;
using Qz::PointSystem::Shared::PSRequestError;

std::string PointSystemView::PointSystemErrorText(PointSystemErrorCode code) {
  std::string name;
  switch (code) {
    case PointSystemErrorCode::RequestError:
      name = "RequestError";
      break;
    case PointSystemErrorCode::NotFoundData:
      name = "NotFoundData";
      break;
    default:
      name = std::to_string(static_cast<std::int32_t>(code));
  }
  return "ポイントシステムエラーコード " + name;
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
  _subscriptions += _installer.Client().errors.OnRequestError().Subscribe(
      [this](const PSRequestError& error) { _requestError.OnNext(error.ErrorMessage()); });
  _subscriptions += _installer.Client().errors.OnPointSystemError().Subscribe(
      [this](const PointSystemError& error) { _pointSystemError.OnNext(PointSystemErrorText(error.ErrorCode())); });
}

void PointSystemView::CheckChangedDate() {
  const std::string today = LocalTime::DateText(_installer.Clock().Now());
  if (kit::PlayerPrefs::GetString(kMissionActionDateKey, today) == today) return;
  kit::PlayerPrefs::SetInt(RequestMissionDataManager::kFirstLaunchKey, 1);
  kit::PlayerPrefs::Save();
  _hasChangedDate = true;
}

kit::Routine PointSystemView::Initialize() {
  kit::log::Info("ミッション  init");
  _installer.ExchangeIds().Init(_installer.IsDevelopment());
  _installer.Client().system.Initialize(_installer.IsDevelopment());
  kit::CancellationSource source;
  co_await _installer.PointSystem().RegisterUser(source.Token());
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
  }
  co_await ActionPass(source.Token());
}

kit::Routine PointSystemView::FailurePass(kit::CancellationToken cancel) {
  // A copy: the rows are only read, but a claim could not rebuild them meanwhile anyway.
  const auto entries = _installer.MissionData().MissionDatas().Entries();
  for (const auto& [key, rows] : entries) {
    for (const MissionData& row : rows) {
      co_await _installer.PointSystem().MissionFailed(row.MissionID, row.MissionNumber, cancel);
    }
  }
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
  kit::log::Info("ミッション数 : %d  参加数 : %d", _missionsCount, _actionMissionCount);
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
  // The attempt is approved and closed: a later failure pass must not report
  // it (the service refuses to fail an approved attempt, and start-up would
  // wait on that refusal for good).
  _installer.MissionActions().SaveOptionData(missionNumber, "");
  StartRoutine(_installer.PointSystem().RegisterUser());
  if (const MissionData* next = NextRowAfter(missionNumber)) {
    StartRoutine(_installer.PointSystem().MissionAction(next->MissionID, next->MissionNumber));
  }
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
