/*
 * Runs the history fetch as a routine between the loading display's Begin and End, and passes back
 * presses to the scene domain. Start merely calls ShowPointHistory, which hands ShowTask to the
 * scheduler and returns without waiting for it. Dispose, also called by the destructor, cancels
 * the token that the fetch was given.
 */
#pragma once
// The point-history screen's controller: fetches once per visit; back goes
// through the back stack.
#include "kit/routine/cancellation.h"
#include "kit/routine/scheduler.h"
#include "pointsystem/screens/common/load_scene_domain.h"
#include "pointsystem/screens/common/show_loading.h"
#include "pointsystem/screens/history/show_point_history.h"

namespace zorbel::screens {

class IPsPointHistoryController {
 public:
  virtual ~IPsPointHistoryController() = default;
  virtual void ShowPointHistory() = 0;
  virtual void Back() = 0;
};

class PsPointHistoryController : public IPsPointHistoryController {
 public:
  PsPointHistoryController(IShowPointHistory& show, IShowLoadingInputPort& loading, ILoadSceneDomain& scenes,
                           kit::Scheduler& routines)
      : _show(show), _loading(loading), _scenes(scenes), _routines(routines) {}
  ~PsPointHistoryController() { Dispose(); }
  void Start() { ShowPointHistory(); }
  void Dispose() { _cancellation.Cancel(); }
  void ShowPointHistory() override { _routines.Start(ShowTask()); }
  void Back() override { _scenes.Back(); }

 private:
  kit::Task<void> ShowTask() {
    _loading.Begin();
    // The result is dropped: Ok and Cancelled both go on to End, so a cancelled fetch also closes
    // the loading display opened above.
    co_await _show.Drive(_cancellation.Token());
    _loading.End();
  }

  IShowPointHistory& _show;
  IShowLoadingInputPort& _loading;
  ILoadSceneDomain& _scenes;
  kit::Scheduler& _routines;
  kit::CancellationSource _cancellation;
};

}  // namespace zorbel::screens
