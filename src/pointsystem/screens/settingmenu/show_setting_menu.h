#pragma once
// Builds the menu's record and shows it when the user information arrives
// (nothing waits for it). The record carries the menu's addresses from its
// settings asset and the user id as "xx" + id + "xx".
#include <memory>

#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/settingmenu/bgm_entity.h"
#include "pointsystem/screens/settingmenu/ps_setting_menu_presenter.h"
#include "pointsystem/screens/settingmenu/setting_menu_settings.h"

namespace zorbel::screens {

class IShowSettingMenuInputPort {
 public:
  virtual ~IShowSettingMenuInputPort() = default;
  virtual void Drive() = 0;
};

class ShowSettingMenu : public IShowSettingMenuInputPort {
 public:
  ShowSettingMenu(Qz::PointSystem::IQzPointSystemRequest& request, const BgmEntity& bgm,
                  const SettingMenuSettings& settings, IPsSettingMenuPresenter& presenter)
      : _request(request), _bgm(bgm), _settings(settings), _presenter(presenter) {}
  ~ShowSettingMenu() { *_alive = false; }
  void Drive() override;

  static std::string DisplayableUserId(int userId) { return "xx" + std::to_string(userId) + "xx"; }

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  const BgmEntity& _bgm;
  const SettingMenuSettings& _settings;
  IPsSettingMenuPresenter& _presenter;
  // An answer that arrives after the screen is gone shows nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace zorbel::screens
