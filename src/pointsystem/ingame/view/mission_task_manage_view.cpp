/*
 * Builds the list's rows from the mission map and rebuilds them from scratch as claims move keys
 * on. A claim event stores the mission number and rebuilds at once; the first action event after
 * it rebuilds once more. Each build takes, per key, the sheet row at the key's completed count,
 * gives a new progress record to the row's view and registers that record. Row taps come back
 * through a subscription bag of their own, which is emptied with the rows.
 */
#include "pointsystem/ingame/view/mission_task_manage_view.h"

#include <cmath>

#include "kit/scene/scene_manager.h"
#include "pointsystem/ingame/flow/action_mission_presenter.h"
#include "pointsystem/ingame/core/mission_complete_presenter.h"
#include "pointsystem/ingame/mission/i_completed_mission_count_controller.h"
#include "pointsystem/ingame/mission/i_mission_completed_count_controller.h"
#include "pointsystem/ingame/mission/i_save_completed_mission_controller.h"
#include "pointsystem/ingame/view/mission_popup_view.h"
#include "ui/scroll_view.h"
#include "shared/mission/i_mission_progress_data_register_controller.h"

namespace zorbel {

void MissionTaskManageView::Start() {
  _subscriptions += _services.completeEvents.ObservableCompleteMission().Subscribe(
      [this](const MissionCompletePresenter::Claim& claim) { CompleteMission(claim.first); });
  _subscriptions += _services.actionEvents.ObservableActionMission().Subscribe([this](const int&) {
    // The server's confirmation of the key's next mission after a claim.
    if (_completedMissionNumber <= 0) return;
    // Back to -1, so further action events rebuild nothing until the next claim.
    _completedMissionNumber = -1;
    ResetTaskBars();
  });
  CreateTasks();
}

void MissionTaskManageView::Update(float) {
  // By index: a tick may not rebuild the list, but stays safe if it does.
  for (std::size_t i = 0; i < _taskBarList.size(); ++i) _taskBarList[i]->Tick();
}

void MissionTaskManageView::OnDestroy() {
  _subscriptions.Clear();
  _rowSubscriptions.Clear();
}

void MissionTaskManageView::CompleteMission(int missionNumber) {
  if (missionNumber <= 0) return;
  // A positive number marks a claim whose action event is still awaited.
  _completedMissionNumber = missionNumber;
  _services.saveCompleted.SaveCompletedMission(missionNumber);
  ResetTaskBars();
}

void MissionTaskManageView::ResetTaskBars() {
  _rowSubscriptions.Clear();
  // Marked destroyed now (no longer drawn, updated or counted as the
  // content's rows) and removed at the end of the frame.
  for (MissionTaskView* row : _taskBarList) kit::SceneManager::Main().Destroy(&row->gameObject());
  // Emptied at once, because Update ticks whatever the list still holds.
  _taskBarList.clear();
  if (_slotEntry) kit::SceneManager::Main().Destroy(_slotEntry);
  _slotEntry = nullptr;
  CreateTasks();
}

void MissionTaskManageView::CreateTasks() {
  kit::GameObject* content = _scroll.Content();
  if (!content) return;
  ++_buildCount;
  const bool slot = _services.slotActive && _services.slotActive();
  const int n = static_cast<int>(_services.missions.Count()) + (slot ? 1 : 0);
  // betweenY is negative, hence the absolute value: with 40 and -170, five entries give 40 + 170 x
  // 5 = 890.
  const float height = contentHeightOffset + std::fabs(betweenY) * static_cast<float>(n);
  _scroll.SetContentHeight(height);
  // The records of the last build leave the register before AddRow registers the new ones.
  _services.registerController.Reset();

  int index = 0;
  if (slot) {
    if (_slotTemplate) _slotEntry = _slotTemplate(*content);
    if (_slotEntry) Place(*_slotEntry, height, index);
    index = 1;
  }
  for (const auto& [key, rows] : _services.missions.Entries()) {
    const int completed = _services.completedCount.GetMissionCompletedCount(key);
    // The completed count is also the index of the key's next mission: of three rows, 0 to 2 pick
    // one and 3 means all are claimed. A skipped key uses up no index, so the following rows close
    // the gap.
    if (completed < 0 || completed >= static_cast<int>(rows.size())) continue;
    AddRow(key, rows[static_cast<std::size_t>(completed)], completed > 0, height, index);
    ++index;
  }
  if (allClaimedWord) {
    allClaimedWord->SetActive(_taskBarList.empty());
    Place(*allClaimedWord, height, index);
  }
  _scroll.SetVerticalNormalizedPosition(1);
  // No sideways offsets: the content spans the area's width exactly.
  content->Rect().anchoredPosition.x = 0;
  content->Rect().sizeDelta.x = 0;
  if (_services.recount) _services.recount->CalculateCompleteCount();
}

void MissionTaskManageView::AddRow(const std::string& key, const MissionData& mission, bool needTimer, float height,
                                   int index) {
  if (!_rowTemplate || !_services.makeRecord) return;
  MissionTaskView* view = _rowTemplate(*_scroll.Content(), mission);
  if (!view) return;
  Place(view->gameObject(), height, index);
  std::shared_ptr<BaseMissionProgressData> record = _services.makeRecord(key);
  // Filled before the view gets it, since SetMissionProgressData draws from the record straight
  // away.
  record->Initialize(key, mission.MissionID, mission.MissionNumber, mission.Value1, mission.Value2, needTimer);
  view->SetMissionProgressData(record, mission.DisplayText, mission.Point);
  _rowSubscriptions += view->OnTapGetButton().Subscribe([this](const bool& cleared) { OnTapGet(cleared); });
  _taskBarList.push_back(view);
  _services.registerController.Register(record);
}

void MissionTaskManageView::Place(kit::GameObject& row, float height, int index) const {
  kit::RectTransform& r = row.Rect();
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  // RowY points up and the engine's y down, hence the minus. In content 890 tall, row 0 has 445 -
  // 95 = 350 and is stored as -350; row 4 has 350 - 680 = -330 and is stored as 330.
  r.anchoredPosition = {0, -RowY(height, index)};
}

void MissionTaskManageView::OnTapGet(bool cleared) {
  if (cleared || !_owner) return;
  // Not cleared yet: back to the board to play.
  _owner->Close();
}

}  // namespace zorbel
