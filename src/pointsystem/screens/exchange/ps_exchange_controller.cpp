#include "pointsystem/screens/exchange/ps_exchange_controller.h"

#include "pointsystem/screens/common/scene_names.h"

namespace zorbel::screens {

void PsExchangeController::Start() {
  InitializeSettings();
  ShowExchange();
}

// Must come before the first drawing, because ShowExchange reads its item ids from these settings.
void PsExchangeController::InitializeSettings() {
  _u.loading.Begin();
  _u.initializeExchangeSettings.Drive();
  _u.initializeGuideline.Drive();
  _u.loading.End();
}

void PsExchangeController::ShowExchange() { _routines.Start(ShowExchangeTask()); }

kit::Task<void> PsExchangeController::ShowExchangeTask() {
  kit::CancellationToken token = _cancellation.Token();
  _u.loading.Begin();
  // The indicator belongs to the root: it goes also when the screen is left
  // while waiting, so the next screen is not covered.
  if (co_await _u.syncUser.Drive(token) == PsResult::Ok) co_await _u.showExchange.Drive(token);
  _u.loading.End();
}

void PsExchangeController::ExchangePoint(int exchangeInfoId, int prizeAmount) {
  _routines.Start(ExchangePointTask(exchangeInfoId, prizeAmount));
}

kit::Task<void> PsExchangeController::ExchangePointTask(int exchangeInfoId, int prizeAmount) {
  kit::CancellationToken token = _cancellation.Token();
  _u.loading.Begin();
  bool exchanged = co_await _u.exchangePoint.Drive(exchangeInfoId, prizeAmount, token);
  if (token.IsCancelled()) {
    _u.loading.End();
    co_return;
  }
  if (exchanged) {
    _u.sendExchangeEvent.Drive(exchangeInfoId, prizeAmount);
  } else {
    _u.sendNoGiftEvent.Drive(exchangeInfoId);
  }
  _u.loading.End();
  // Whatever came of it (a failure may still have spent points, a refusal
  // may come of a balance that changed elsewhere), the balance and the
  // panels are read again.
  ShowExchange();
}

void PsExchangeController::LoadUserPoint() { _routines.Start(LoadUserPointTask()); }

kit::Task<void> PsExchangeController::LoadUserPointTask() {
  _u.loading.Begin();
  // The result is not used: this routine draws nothing itself, whether the sync ends well or not.
  co_await _u.syncUser.Drive(_cancellation.Token());
  _u.loading.End();
}

void PsExchangeController::GoToGiftCode() { _u.scenes.Go(SceneNames::GiftCode, true); }
void PsExchangeController::GoToPointHistory() { _u.scenes.Go(SceneNames::PointHistory, true); }
void PsExchangeController::ShowGuideline() { _u.showGuideline.Drive(); }
void PsExchangeController::Back() { _u.scenes.Back(); }

}  // namespace zorbel::screens
