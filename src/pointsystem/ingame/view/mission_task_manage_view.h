#pragma once
// The list inside the mission popup: the slot entry first when the slot is
// on show, then one row per mission key that still has a mission, in the
// order of the mission map. Rebuilt from scratch after a claim and again
// when the server confirms the key's next mission.
//
// Placement, with the layout values' y pointing up (the engine's y is its
// negative): content height H = contentHeightOffset + |betweenY| x n, where
// n counts every key of the map (plus 1 for the slot entry), also keys with
// no row left; row i sits at y = H/2 + topOffsetY + betweenY x i from the
// content's centre.
//
// Lifetime: a scene component; everything in Services must outlive it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "pointsystem/ingame/core/mission_data_map.h"
#include "pointsystem/ingame/view/mission_task_view.h"

namespace zorbel {

class ActionMissionPresenter;
class ICompletedMissionCountController;
class IMissionCompletedCountController;
class IMissionProgressDataRegisterController;
class ISaveCompletedMissionController;
class MissionCompletePresenter;
class MissionPopupView;
class ScrollView;

class MissionTaskManageView : public kit::Component {
 public:
  // A new progress record for a key ("make_ball" gets its own kind).
  using RecordFactory = std::function<std::shared_ptr<BaseMissionProgressData>(const std::string& key)>;
  // Builds a row under `content` for the sheet row `mission` and answers it.
  using RowTemplate = std::function<MissionTaskView*(kit::GameObject& content, const MissionData& mission)>;
  // Builds the slot entry under `content`.
  using SlotTemplate = std::function<kit::GameObject*(kit::GameObject& content)>;

  struct Services {
    const MissionDataMap& missions;
    IMissionCompletedCountController& completedCount;
    IMissionProgressDataRegisterController& registerController;
    ISaveCompletedMissionController& saveCompleted;
    const MissionCompletePresenter& completeEvents;
    const ActionMissionPresenter& actionEvents;
    RecordFactory makeRecord;
    // Whether the slot entry heads the list (read at every build).
    std::function<bool()> slotActive;
    // Asked to count the claimable rows after every build (optional): the
    // badges may have counted before the list's first build, and a rebuild
    // replaces the records they count.
    ICompletedMissionCountController* recount = nullptr;
  };

  // Layout values, in canvas units.
  float topOffsetY = -95;
  float betweenY = -170;
  float contentHeightOffset = 40;

  MissionTaskManageView(Services services, ScrollView& scroll, RowTemplate row, SlotTemplate slot)
      : _services(std::move(services)), _scroll(scroll), _rowTemplate(std::move(row)), _slotTemplate(std::move(slot)) {}

  // The popup a tap on an uncleared row closes (may stay null).
  void SetOwner(MissionPopupView* owner) { _owner = owner; }

  void Start() override;
  // Ticks the rows (see MissionTaskView): the list's object stays active
  // while the popup is hidden.
  void Update(float deltaSeconds) override;
  void OnDestroy() override;

  void CreateTasks();
  // Destroys every row and the slot entry, then CreateTasks.
  void ResetTaskBars();
  // A claim the server accepted: stores it and rebuilds (numbers <= 0 are
  // not rows of the sheet and change nothing).
  void CompleteMission(int missionNumber);

  // The up-pointing y of row `index` in content `height` tall.
  float RowY(float height, int index) const { return height / 2 + topOffsetY + betweenY * static_cast<float>(index); }
  // A word under the content's rows, shown in the first free row when the
  // day's missions are all claimed (no task row left); optional.
  kit::GameObject* allClaimedWord = nullptr;

  const std::vector<MissionTaskView*>& TaskBars() const { return _taskBarList; }
  kit::GameObject* SlotEntry() const { return _slotEntry; }
  int CompletedMissionNumber() const { return _completedMissionNumber; }
  int BuildCount() const { return _buildCount; }

 private:
  void Place(kit::GameObject& row, float height, int index) const;
  void AddRow(const std::string& key, const MissionData& mission, bool needTimer, float height, int index);
  void OnTapGet(bool cleared);

  Services _services;
  ScrollView& _scroll;
  RowTemplate _rowTemplate;
  SlotTemplate _slotTemplate;
  MissionPopupView* _owner = nullptr;
  std::vector<MissionTaskView*> _taskBarList;
  kit::GameObject* _slotEntry = nullptr;
  int _completedMissionNumber = -1;
  int _buildCount = 0;
  kit::SubscriptionBag _subscriptions;
  kit::SubscriptionBag _rowSubscriptions;
};

}  // namespace zorbel
