#pragma once
// The exchange screen's composition root (scene "Exchange").
#include <memory>

#include "kit/scene/scene.h"
#include "pointsystem/screens/root/root_lifetime_scope.h"
#include "pointsystem/screens/common/screen_scope.h"
#include "pointsystem/screens/exchange/exchange_binder.h"
#include "pointsystem/screens/exchange/exchange_message_popup.h"
#include "pointsystem/screens/exchange/guide_line_popup.h"
#include "pointsystem/screens/exchange/ps_exchange_view.h"

namespace zorbel::screens {

class ExchangeLifeTimeScope : public ScreenScope {
 public:
  // Pointers to views that the scene's objects own; the scope does not delete them.
  struct Views {
    PsExchangeView* exchangeView;
    ExchangeMessagePopup* messagePopup;
    GuideLinePopup* guideLinePopup;
  };
  ExchangeLifeTimeScope(RootLifetimeScope& root, Views views);

  // Builds the scene: the views, then this scope on an object of its own.
  // `environment`: what the hosting app gives the package (it outlives the scene).
  static void BuildScene(kit::Scene& scene, const ScreensEnvironment& environment);

 protected:
  void StartEntryPoints() override;
  void DisposeEntryPoints() override;

 private:
  Views _views;
  // Members are constructed in this order: repositories and settings come before the use cases
  // that take them, and each presenter before the use cases that report to it. Moving one can hand
  // out a reference to an object not yet constructed.
  ExchangeRepository _exchangeRepository;
  GuidelineRepository _guidelineRepository;
  ExchangeSettings _exchangeSettings;
  GuidelineSettings _guidelineSettings;
  PsExchangePresenter _presenter;
  InitializeExchangeSettings _initializeExchangeSettings;
  ShowExchange _showExchange;
  ExchangePoint _exchangePoint;
  PsGuidelinePresenter _guidelinePresenter;
  InitializeGuideline _initializeGuideline;
  ShowGuideline _showGuideline;
  ExchangeEventSenderForDummy _eventSender;
  SendExchangeEvent _sendExchangeEvent;
  SendNoGiftEvent _sendNoGiftEvent;
  RootLifetimeScope& _root;
  // Empty until StartEntryPoints runs.
  std::unique_ptr<PsExchangeController> _controller;
  // Declared after the controller so that it is destroyed first, as it holds a reference to it.
  std::unique_ptr<ExchangeBinder> _binder;
};

}  // namespace zorbel::screens
