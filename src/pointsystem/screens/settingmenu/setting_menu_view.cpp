/*
 * Connects the menu's widgets and holds the signal they work from. Navigation taps are forwarded
 * as events for the binder, while the music, about and report buttons act here on the stored
 * signal. Awake does the wiring, and Show replaces the signal and refreshes the widgets.
 */
#include "pointsystem/screens/settingmenu/setting_menu_view.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

void SettingMenuView::Awake() {
  auto forward = [this](kit::Button* button, kit::Subject<kit::Unit>& subject) {
    // The subject is captured by reference; it is a member of this view, as is the bag holding the
    // subscription.
    if (button) _subscriptions += button->OnClick().Subscribe([&subject](const kit::Unit& u) { subject.OnNext(u); });
  };
  forward(_parts.backButton, _onBack);
  forward(_parts.giftCodeListButton, _onTapGiftCodeList);
  forward(_parts.pointHistoryButton, _onTapPointHistory);
  forward(_parts.exchangeButton, _onTapExchange);
  if (_parts.bgmSettingsButton && _parts.bgmSelectingPopup) {
    _subscriptions += _parts.bgmSettingsButton->OnClick().Subscribe([this](const kit::Unit&) {
      if (_viewSignal) _parts.bgmSelectingPopup->ShowAt(_viewSignal->BgmIndex);
    });
  }
  if (_parts.bgmSelectingPopup) {
    _subscriptions += _parts.bgmSelectingPopup->OnChangeBgm().Subscribe([this](const int& index) {
      // Keeps the choice for the next opening: after the second track is chosen the index is 1,
      // and ShowAt(1) selects it again.
      if (_viewSignal) _viewSignal->BgmIndex = index;
    });
  }
  if (_parts.aboutUsButton && _parts.aboutUsPopup) {
    _subscriptions += _parts.aboutUsButton->OnClick().Subscribe([this](const kit::Unit&) {
      if (_viewSignal) _parts.aboutUsPopup->Show(_viewSignal->IsInReview);
    });
  }
  if (_parts.bugReportButton) {
    _subscriptions += _parts.bugReportButton->OnClick().Subscribe([this](const kit::Unit&) {
      if (_viewSignal && !_viewSignal->ContactUrl.empty() && _parts.openUrl) _parts.openUrl(_viewSignal->ContactUrl);
    });
  }
  if (_parts.appVersionText) _parts.appVersionText->text = "Ver " + _parts.appVersion;
  if (_parts.nickNameText) _parts.nickNameText->text.clear();
}

void SettingMenuView::Show(const SettingMenuViewSignal& signal) {
  // A full copy, so later music choices change only the view's signal.
  _viewSignal = signal;
  gameObject().SetActive(true);
  if (_parts.nickNameText) _parts.nickNameText->text = signal.DisplayableUserId;
  // In review the point history and gift code buttons are hidden; a later signal outside review
  // brings them back.
  for (kit::Button* button : {_parts.pointHistoryButton, _parts.giftCodeListButton}) {
    if (button) button->gameObject().SetActive(!signal.IsInReview);
  }
  if (_parts.aboutUsPopup) _parts.aboutUsPopup->SetLinks(signal.PrivacyPolicyUrl, signal.TermsOfServiceUrl);
}

void SettingMenuView::Hide() { gameObject().SetActive(false); }

}  // namespace zorbel::screens
