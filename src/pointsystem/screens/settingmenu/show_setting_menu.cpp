/*
 * Builds the menu's signal from the stored track and settings, then shows it once the user info
 * arrives.
 */
#include "pointsystem/screens/settingmenu/show_setting_menu.h"

namespace zorbel::screens {

void ShowSettingMenu::Drive() {
  SettingMenuViewSignal signal;
  signal.BgmIndex = _bgm.CurrentBgmIndex;
  signal.IsInReview = false;
  signal.ContactUrl = _settings.ContactUrl();
  signal.PrivacyPolicyUrl = _settings.PrivacyPolicyUrl();
  signal.TermsOfServiceUrl = _settings.TermsOfServiceUrl();
  // The answer may come after this object is gone, so the callback checks this weak pointer before
  // it touches any member.
  std::weak_ptr<bool> alive = _alive;
  // The signal is copied in; mutable lets the callback add the user id to its copy.
  _request.SendUserInfo([this, alive, signal](const Qz::PointSystem::UserInfo::UserInfoResult& info) mutable {
    if (alive.expired()) return;
    signal.DisplayableUserId = DisplayableUserId(info.UserId());
    _presenter.Visualize(signal);
  });
}

}  // namespace zorbel::screens
