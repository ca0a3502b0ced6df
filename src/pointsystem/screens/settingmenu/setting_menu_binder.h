/*
 * Connects three event sources to the controller through their interfaces, from Start until
 * Dispose.
 */
#pragma once
#include "kit/stream/subscription.h"
#include "pointsystem/screens/exchange/i_ps_exchange_view.h"
#include "pointsystem/screens/settingmenu/bgm_selecting_popup.h"
#include "pointsystem/screens/settingmenu/ps_setting_menu_controller.h"

namespace zorbel::screens {

class SettingMenuBinder {
 public:
  // Nothing here is owned. The handlers use the controller by reference, so it must stay alive
  // until the subscriptions are cleared.
  SettingMenuBinder(IPsSettingMenuView& view, IBgmSelector& bgm, IGuidelineTrigger& guideline,
                    IPsSettingMenuController& controller)
      : _view(view), _bgm(bgm), _guideline(guideline), _controller(controller) {}
  void Start();
  void Dispose() { _subscriptions.Clear(); }

 private:
  IPsSettingMenuView& _view;
  IBgmSelector& _bgm;
  IGuidelineTrigger& _guideline;
  IPsSettingMenuController& _controller;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
