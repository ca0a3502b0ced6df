/*
 * Declares the screen's actions as an interface, with a controller that carries them out through
 * use cases passed in by reference. ShowExchange, ExchangePoint and LoadUserPoint hand their work
 * to a routine on the scheduler, while the other actions call a use case directly. The routines
 * wait on tokens from one source, which Dispose cancels.
 */
#pragma once
// The exchange screen's controller, an entry point of its scope: it starts
// with the scope and its waits end when the scope is disposed.
#include "kit/routine/cancellation.h"
#include "kit/routine/scheduler.h"
#include "pointsystem/screens/common/load_scene_domain.h"
#include "pointsystem/screens/common/show_loading.h"
#include "pointsystem/screens/exchange/exchange_point.h"
#include "pointsystem/screens/exchange/initialize_exchange_settings.h"
#include "pointsystem/screens/exchange/initialize_guideline.h"
#include "pointsystem/screens/exchange/send_exchange_event.h"
#include "pointsystem/screens/exchange/send_no_gift_event.h"
#include "pointsystem/screens/exchange/show_exchange.h"
#include "pointsystem/screens/exchange/show_guideline.h"
#include "pointsystem/screens/user/sync_qzps_user.h"

namespace zorbel::screens {

class IPsExchangeController {
 public:
  virtual ~IPsExchangeController() = default;
  virtual void InitializeSettings() = 0;
  virtual void ShowExchange() = 0;
  virtual void ExchangePoint(int exchangeInfoId, int prizeAmount) = 0;
  virtual void LoadUserPoint() = 0;
  virtual void GoToGiftCode() = 0;
  virtual void ShowGuideline() = 0;
  virtual void Back() = 0;
};

class PsExchangeController : public IPsExchangeController {
 public:
  // Holds references only, so the use cases must outlive the controller.
  struct UseCases {
    IShowLoadingInputPort& loading;
    IInitializeExchangeSettings& initializeExchangeSettings;
    IInitializeGuideline& initializeGuideline;
    ISyncQzpsUser& syncUser;
    IShowExchange& showExchange;
    IExchangePoint& exchangePoint;
    ISendExchangeEvent& sendExchangeEvent;
    ISendNoGiftEvent& sendNoGiftEvent;
    IShowGuideline& showGuideline;
    ILoadSceneDomain& scenes;
  };
  PsExchangeController(UseCases useCases, kit::Scheduler& routines) : _u(useCases), _routines(routines) {}
  ~PsExchangeController() { Dispose(); }

  // The scope started: settings, then the first drawing.
  void Start();
  // Requests cancellation and returns without waiting for the routines to finish. After an
  // explicit call the destructor calls it once more.
  void Dispose() { _cancellation.Cancel(); }

  void InitializeSettings() override;
  void ShowExchange() override;
  void ExchangePoint(int exchangeInfoId, int prizeAmount) override;
  void LoadUserPoint() override;
  void GoToGiftCode() override;
  // Not part of the interface, so a caller needs the concrete controller.
  void GoToPointHistory();
  void ShowGuideline() override;
  void Back() override;

  // Public, so a caller can await the work itself; ShowExchange and ExchangePoint just start these
  // tasks and give no sign of their end.
  kit::Task<void> ShowExchangeTask();
  kit::Task<void> ExchangePointTask(int exchangeInfoId, int prizeAmount);

 private:
  kit::Task<void> LoadUserPointTask();

  UseCases _u;
  kit::Scheduler& _routines;
  // Shared by the routines and not renewed, so an action started after Dispose gets a token that
  // is already cancelled.
  kit::CancellationSource _cancellation;
};

}  // namespace zorbel::screens
