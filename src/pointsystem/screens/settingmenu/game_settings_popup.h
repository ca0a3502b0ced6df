/*
 * Keeps the latest menu record beside a popup that is given a music button, a close button and the
 * chooser. The overload of Show that takes a signal is the one that stores a record; the base
 * Show, re-exposed here, leaves it unchanged.
 */
#pragma once
// A settings popup with the music chooser (the menu does not open it).
#include "kit/stream/subscription.h"
#include "pointsystem/screens/common/popup_base.h"
#include "pointsystem/screens/settingmenu/bgm_selecting_popup.h"
#include "pointsystem/screens/settingmenu/setting_menu_view_signal.h"

namespace zorbel::screens {

class GameSettingsPopup : public PopupBase {
 public:
  GameSettingsPopup(kit::Button* bgmButton, kit::Button* closeButton, BgmSelectingPopup* bgmSelectingPopup)
      : _bgmButton(bgmButton), _closeButton(closeButton), _bgmSelectingPopup(bgmSelectingPopup) {}
  void Initialize() override;
  using PopupBase::Show;
  void Show(const SettingMenuViewSignal& signal) {
    // Stored before showing, so code that runs during PopupBase::Show already reads the new
    // record.
    _viewSignal = signal;
    PopupBase::Show();
  }
  const SettingMenuViewSignal& ViewSignal() const { return _viewSignal; }

 private:
  kit::Button* _bgmButton;
  kit::Button* _closeButton;
  BgmSelectingPopup* _bgmSelectingPopup;
  SettingMenuViewSignal _viewSignal;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
