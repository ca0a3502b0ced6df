/*
 * Turns events from the view, the music chooser and the about popup into controller calls. The
 * subscriptions go into one bag, so Dispose can end them together.
 */
#include "pointsystem/screens/settingmenu/setting_menu_binder.h"

namespace zorbel::screens {

void SettingMenuBinder::Start() {
  _subscriptions += _view.OnBack().Subscribe([this](const kit::Unit&) { _controller.Back(); });
  _subscriptions += _view.OnTapPointHistory().Subscribe([this](const kit::Unit&) { _controller.GoToPointHistory(); });
  _subscriptions += _view.OnTapGiftCodeList().Subscribe([this](const kit::Unit&) { _controller.GoToGiftCode(); });
  _subscriptions += _view.OnTapExchange().Subscribe([this](const kit::Unit&) { _controller.GoToExchange(); });
  // The view also listens to this event for its own signal; this path updates the stored
  // BgmEntity.
  _subscriptions += _bgm.OnChangeBgm().Subscribe([this](const int& index) { _controller.SelectBgm(index); });
  _subscriptions += _guideline.OnGuideline().Subscribe([this](const kit::Unit&) { _controller.ShowGuideline(); });
}

}  // namespace zorbel::screens
