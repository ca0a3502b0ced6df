#include "pointsystem/ingame/flow/get_mission_use_case.h"

namespace zorbel {

kit::Task<GetMissionUseCase::Missions> GetMissionUseCase::Drive(kit::CancellationToken cancel) {
  _loading.LoadStart();
  Done done = NewDone();
  auto missions = std::make_shared<Missions>();
  _request.SendMissionGet(OnResult<Missions>(done, [this, missions](const Missions& r) {
    *missions = r;
    _loading.Complete();
  }));
  co_await WaitFor(done, std::move(cancel));
  co_return *missions;
}

}  // namespace zorbel
