/*
 * Opens the music chooser at the index in the popup's own signal and writes each choice back to
 * that signal, so reopening the chooser starts from the last choice.
 */
#include "pointsystem/screens/settingmenu/game_settings_popup.h"

#include "kit/ui/button.h"

namespace zorbel::screens {

void GameSettingsPopup::Initialize() {
  PopupBase::Initialize();
  if (_bgmButton && _bgmSelectingPopup) {
    _subscriptions +=
        _bgmButton->OnClick().Subscribe([this](const kit::Unit&) { _bgmSelectingPopup->ShowAt(_viewSignal.BgmIndex); });
  }
  if (_bgmSelectingPopup) {
    _subscriptions +=
        _bgmSelectingPopup->OnChangeBgm().Subscribe([this](const int& index) { _viewSignal.BgmIndex = index; });
  }
  if (_closeButton) _subscriptions += _closeButton->OnClick().Subscribe([this](const kit::Unit&) { Hide(); });
}

}  // namespace zorbel::screens
