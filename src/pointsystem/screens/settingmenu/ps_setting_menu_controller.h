/*
 * Gives the setting menu one entry for its actions and hands each call to a use case or to the
 * scene loader. It keeps no state besides the references. Initialize comes first, then Start shows
 * the menu.
 */
#pragma once
// The setting menu's controller, an entry point of its scope.
#include "pointsystem/screens/common/load_scene_domain.h"
#include "pointsystem/screens/exchange/initialize_guideline.h"
#include "pointsystem/screens/exchange/show_guideline.h"
#include "pointsystem/screens/settingmenu/initialize_setting_menu.h"
#include "pointsystem/screens/settingmenu/select_bgm.h"
#include "pointsystem/screens/settingmenu/show_setting_menu.h"

namespace zorbel::screens {

class IPsSettingMenuController {
 public:
  virtual ~IPsSettingMenuController() = default;
  virtual void Initialize() = 0;
  virtual void ShowSettingMenu() = 0;
  virtual void ShowGuideline() = 0;
  virtual void SelectBgm(int index) = 0;
  virtual void GoToPointHistory() = 0;
  virtual void GoToGiftCode() = 0;
  virtual void GoToExchange() = 0;
  virtual void Back() = 0;
};

class PsSettingMenuController : public IPsSettingMenuController {
 public:
  // The members are references, so copying this struct copies no use case. What they refer to must
  // outlive the controller; SettingMenuLifeTimeScope holds the use cases as its own members.
  struct UseCases {
    IInitializeSettingMenu& initializeSettingMenu;
    IInitializeGuideline& initializeGuideline;
    IShowSettingMenuInputPort& showSettingMenu;
    ISelectBgm& selectBgm;
    IShowGuideline& showGuideline;
    ILoadSceneDomain& scenes;
  };
  explicit PsSettingMenuController(UseCases useCases) : _u(useCases) {}

  // Fills the menu and guideline settings that the two show use cases read later.
  void Initialize() override {
    _u.initializeSettingMenu.Drive();
    _u.initializeGuideline.Drive();
  }
  // Not part of the interface: the scope calls it on the concrete class.
  void Start() { ShowSettingMenu(); }
  void ShowSettingMenu() override { _u.showSettingMenu.Drive(); }
  void ShowGuideline() override { _u.showGuideline.Drive(); }
  void SelectBgm(int index) override { _u.selectBgm.Drive(index); }
  void GoToPointHistory() override;
  void GoToGiftCode() override;
  void GoToExchange() override;
  void Back() override { _u.scenes.Back(); }

 private:
  UseCases _u;
};

}  // namespace zorbel::screens
