#pragma once
// Pays one prize: the loading popup shows, the prize's mission is actioned
// with mission number -1 (the server opens an attempt), that same attempt is
// completed (the server credits its points once), and the loading ends.
//
// The completion names the attempt by the option data the action stored, so
// a re-send of it, or a completion that reached the server before its answer
// got lost, is answered with the one approval and pays nothing more; nor can
// it close an older attempt left open by an award that never finished.
// An award that ends unfinished (cancelled, or its routine ended with the
// slot) ends the loads it started.
#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"

namespace zorbel {

class LoadingPresenter;
class MissionActionRepository;
class MissionActionUseCase;
class MissionCompleteUseCase;

class SlotMissionClearUseCase {
 public:
  static constexpr int kMissionNumber = -1;

  SlotMissionClearUseCase(LoadingPresenter& loading, MissionActionUseCase& action, MissionCompleteUseCase& complete,
                          const MissionActionRepository& actions)
      : _loading(loading), _action(action), _complete(complete), _actions(actions) {}

  kit::Task<bool> Execute(int missionId, kit::CancellationToken cancel);

 private:
  LoadingPresenter& _loading;
  MissionActionUseCase& _action;
  MissionCompleteUseCase& _complete;
  const MissionActionRepository& _actions;
};

}  // namespace zorbel
