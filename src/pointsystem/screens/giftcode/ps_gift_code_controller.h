/*
 * Runs the list fetch as a routine on the given scheduler and hands back requests to the scene
 * domain. Start launches the fetch; Dispose or destruction cancels it through the token that the
 * fetch was given.
 */
#pragma once
// The gift-code screen's controller: fetches the list once per visit; back
// goes through the back stack.
#include "kit/routine/cancellation.h"
#include "kit/routine/scheduler.h"
#include "pointsystem/screens/common/load_scene_domain.h"
#include "pointsystem/screens/common/show_loading.h"
#include "pointsystem/screens/giftcode/show_gift_code_list.h"

namespace zorbel::screens {

class IPsGiftCodeController {
 public:
  virtual ~IPsGiftCodeController() = default;
  virtual void ShowGiftCode() = 0;
  virtual void Back() = 0;
};

class PsGiftCodeController : public IPsGiftCodeController {
 public:
  PsGiftCodeController(IShowGiftCodeListInputPort& show, IShowLoadingInputPort& loading, ILoadSceneDomain& scenes,
                       kit::Scheduler& routines)
      : _show(show), _loading(loading), _scenes(scenes), _routines(routines) {}
  // The scope may have called Dispose already, so cancelling a second time has to be harmless.
  ~PsGiftCodeController() { Dispose(); }
  void Start() { ShowGiftCode(); }
  void Dispose() { _cancellation.Cancel(); }
  // Each call starts a new task, and all of them share one cancellation source, so a single
  // Dispose reaches them all.
  void ShowGiftCode() override { _routines.Start(ShowGiftCodeTask()); }
  void Back() override { _scenes.Back(); }

 private:
  kit::Task<void> ShowGiftCodeTask() {
    _loading.Begin();
    // The result is not looked at, so End follows Ok and Cancelled alike and balances Begin.
    co_await _show.Drive(_cancellation.Token());
    _loading.End();
  }

  IShowGiftCodeListInputPort& _show;
  IShowLoadingInputPort& _loading;
  ILoadSceneDomain& _scenes;
  kit::Scheduler& _routines;
  kit::CancellationSource _cancellation;
};

}  // namespace zorbel::screens
