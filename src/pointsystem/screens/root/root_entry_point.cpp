/*
 * Runs the two start-up initialisers in order, then routes both client error events to one
 * controller.
 */
#include "pointsystem/screens/root/root_entry_point.h"

namespace zorbel::screens {

namespace shared = Qz::PointSystem::Shared;

void RootEntryPoint::Initialize() {
  _initialize.Initialize();
  _mission.Initialize();
  // The handlers capture this, so they must end before the entry point does.
  _subscriptions += _errorTrigger.OnRequestError().Subscribe(
      [this](const shared::PSRequestError& error) { _errorController.Handle(error); });
  _subscriptions += _errorTrigger.OnPointSystemError().Subscribe(
      [this](const shared::PointSystemError& error) { _errorController.Handle(error); });
}

}  // namespace zorbel::screens
