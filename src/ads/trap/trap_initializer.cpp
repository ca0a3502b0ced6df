#include "ads/trap/trap_initializer.h"

#include "shared/config/config_manager.h"

namespace zorbel {

void TrapInitializer::SetupTrap() {
  _manager.SetTrapStatus(
      TrapStatus{_settings.GetFirstTrapCount(), _settings.GetTrapInterval(), _settings.GetTrapDelay()});
  _manager.SetTemplate(_template);
  _subscriptions += _manager.OnShowed().Subscribe([this](const kit::Unit&) { ShowTrapRectangle(); });
  _subscriptions += _manager.OnClosed().Subscribe([this](const kit::Unit&) { HideTrapRectangle(); });
}

void TrapInitializer::OnDestroy() {
  _subscriptions.Clear();
  _manager.SetTemplate(nullptr);
}

void TrapInitializer::ShowTrapRectangle() {
  if (!CanUseTrapAd()) return;
  _ads.RectangleAdjustCenter();
  _ads.ShowRectangle();
  _ads.HideFooterBanner();
}

void TrapInitializer::HideTrapRectangle() {
  _ads.RectangleAdjustBottom();
  _ads.HideRectangle();
  _ads.ShowFooterBanner();
}

bool TrapInitializer::CanUseTrapAd() const {
  const bool japanese = _systemLanguage && _systemLanguage() == "ja";
  return japanese && !_settings.GetReviewMode();
}

}  // namespace zorbel
