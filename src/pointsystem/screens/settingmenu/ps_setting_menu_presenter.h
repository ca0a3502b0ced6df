/*
 * Separates the use case from the screen. ShowSettingMenu hands a finished signal to the
 * presenter, which passes it unchanged to the view, while taps travel the other way through the
 * view's observables to SettingMenuBinder.
 */
#pragma once
#include "kit/stream/observable.h"
#include "pointsystem/screens/settingmenu/setting_menu_view_signal.h"

namespace zorbel::screens {

class IPsSettingMenuView {
 public:
  virtual ~IPsSettingMenuView() = default;
  virtual void Show(const SettingMenuViewSignal& signal) = 0;
  virtual const kit::Observable<kit::Unit>& OnBack() const = 0;
  virtual const kit::Observable<kit::Unit>& OnTapGiftCodeList() const = 0;
  virtual const kit::Observable<kit::Unit>& OnTapPointHistory() const = 0;
  virtual const kit::Observable<kit::Unit>& OnTapExchange() const = 0;
};

class IPsSettingMenuPresenter {
 public:
  virtual ~IPsSettingMenuPresenter() = default;
  virtual void Visualize(const SettingMenuViewSignal& signal) = 0;
};

class PsSettingMenuPresenter : public IPsSettingMenuPresenter {
 public:
  // The view is held by reference and must outlive the presenter.
  explicit PsSettingMenuPresenter(IPsSettingMenuView& view) : _view(view) {}
  void Visualize(const SettingMenuViewSignal& signal) override { _view.Show(signal); }

 private:
  IPsSettingMenuView& _view;
};

}  // namespace zorbel::screens
