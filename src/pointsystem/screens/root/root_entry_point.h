#pragma once
// Start-up and shut-down of the package root: the client first, then the
// mission sequences, then the error handlers on the client's two events
// (which end again at shut-down).
#include "kit/stream/subscription.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"
#include "pointsystem/screens/common/game_server_error_controller.h"
#include "pointsystem/screens/common/initialization_controller.h"
#include "pointsystem/screens/mission/ps_mission_controller.h"

namespace zorbel::screens {

class RootEntryPoint {
 public:
  RootEntryPoint(IInitializeController& initialize, IPsMissionController& mission,
                 const Qz::PointSystem::IQzPointSystemErrorTrigger& errorTrigger,
                 IGameServerErrorController& errorController)
      : _initialize(initialize), _mission(mission), _errorTrigger(errorTrigger), _errorController(errorController) {}
  ~RootEntryPoint() { Dispose(); }
  RootEntryPoint(const RootEntryPoint&) = delete;
  RootEntryPoint& operator=(const RootEntryPoint&) = delete;

  void Initialize();
  void Dispose() { _subscriptions.Clear(); }

 private:
  IInitializeController& _initialize;
  IPsMissionController& _mission;
  const Qz::PointSystem::IQzPointSystemErrorTrigger& _errorTrigger;
  IGameServerErrorController& _errorController;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
