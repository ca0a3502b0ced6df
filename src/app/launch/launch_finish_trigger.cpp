/*
 * Moves the launch on in two steps: the launch event starts advertising and sets _waiting, then
 * Update polls until advertising is ready and calls loadNext once.
 */
#include "app/launch/launch_finish_trigger.h"

#include "app/launch/app_launcher.h"

namespace zorbel {

void LaunchFinishTrigger::Start() {
  auto launched = [this] {
    if (_waiting || _loaded) return;
    _waiting = true;
    if (_deps.startAdvertising) _deps.startAdvertising();
  };
  _subscription = _deps.launcher.OnLaunched().Subscribe([launched](const kit::Unit&) { launched(); });
  // A launcher that finished before this Start has already published, so its flag is read too; the
  // guard in the lambda absorbs a second call.
  if (_deps.launcher.IsLaunched()) launched();
}

void LaunchFinishTrigger::Update(float) {
  if (!_waiting || _loaded) return;
  // An empty advertisingReady counts as ready.
  if (_deps.advertisingReady && !_deps.advertisingReady()) return;
  _loaded = true;
  if (_deps.loadNext) _deps.loadNext();
}

}  // namespace zorbel
