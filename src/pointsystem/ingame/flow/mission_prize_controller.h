#pragma once
// The point system's IMissionPrizeController: a prize is paid by actioning
// its mission under the caller's ticket (mission number -1, outside the
// sheet) and completing that attempt, under one loading. Every step may go
// out again (the ticket names the attempt); a lost completion and a prize
// tried before are settled from the point history. A paid prize is
// published as a completion of number -1, so the balance is refreshed as
// after a claim.
//
// A payment that ends unfinished (given up, or cancelled because its caller
// went) ends the loads it started, so the loading popup does not wait for it
// for ever; a late answer ends its load once more, which the popup takes as
// nothing.
#include "shared/mission/i_mission_prize_controller.h"

namespace zorbel {

class LoadingPresenter;
class MissionActionUseCase;
class MissionCompletePresenter;
class MissionCompleteUseCase;
class MissionFailedUseCase;

class MissionPrizeController : public IMissionPrizeController {
 public:
  static constexpr int kMissionNumber = -1;

  MissionPrizeController(LoadingPresenter& loading, MissionActionUseCase& action, MissionCompleteUseCase& complete,
                         MissionFailedUseCase& failed, MissionCompletePresenter& completions)
      : _loading(loading), _action(action), _complete(complete), _failed(failed), _completions(completions) {}

  kit::Task<bool> PayPrize(int missionId, std::string ticket, bool triedBefore, kit::CancellationToken cancel) override;
  kit::Task<bool> ReportPrizeFailed(int missionId, kit::CancellationToken cancel) override;

 private:
  LoadingPresenter& _loading;
  MissionActionUseCase& _action;
  MissionCompleteUseCase& _complete;
  MissionFailedUseCase& _failed;
  MissionCompletePresenter& _completions;
};

}  // namespace zorbel
