/*
 * Owns what the setting menu runs on while the scope lives: settings, the music choice,
 * presenters, use cases, controller and binder. The views are borrowed from the scene, and shared
 * services come from the root. Constructing the scope already starts the binder; the protected
 * overrides start the controller and dispose the binder.
 */
#pragma once
// The setting menu's composition root (scene "SettingMenu").
#include <memory>

#include "kit/scene/scene.h"
#include "pointsystem/screens/root/root_lifetime_scope.h"
#include "pointsystem/screens/common/screen_scope.h"
#include "pointsystem/screens/exchange/guide_line_popup.h"
#include "pointsystem/screens/settingmenu/setting_menu_binder.h"
#include "pointsystem/screens/settingmenu/setting_menu_view.h"

namespace zorbel::screens {

class SettingMenuLifeTimeScope : public ScreenScope {
 public:
  struct Views {
    SettingMenuView* settingMenuView;
    GuideLinePopup* guideLinePopup;
    AboutUsPopup* aboutUsPopup;
    BgmSelectingPopup* bgmSelectingPopup;
  };
  SettingMenuLifeTimeScope(RootLifetimeScope& root, Views views);
  // `environment`: what the hosting app gives the package (it outlives the scene).
  static void BuildScene(kit::Scene& scene, const ScreensEnvironment& environment);

  const BgmEntity& Bgm() const { return _bgm; }

 protected:
  void StartEntryPoints() override;
  void DisposeEntryPoints() override;

 private:
  RootLifetimeScope& _root;
  Views _views;
  SettingMenuRegistory _registory;
  GuidelineRepository _guidelineRepository;
  SettingMenuSettings _settings;
  GuidelineSettings _guidelineSettings;
  // Begins at index 0 with each new scope; SelectBgm and ShowSettingMenu are given this same
  // object.
  BgmEntity _bgm;
  PsSettingMenuPresenter _presenter;
  PsGuidelinePresenter _guidelinePresenter;
  InitializeSettingMenu _initializeSettingMenu;
  InitializeGuideline _initializeGuideline;
  ShowSettingMenu _showSettingMenu;
  SelectBgm _selectBgm;
  ShowGuideline _showGuideline;
  std::unique_ptr<PsSettingMenuController> _controller;
  // Declared after the controller, so it is destroyed first, while the controller it was given
  // still exists.
  std::unique_ptr<SettingMenuBinder> _binder;
};

}  // namespace zorbel::screens
