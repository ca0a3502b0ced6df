#pragma once
// The gift-code screen's composition root (scene "GiftCode").
#include <memory>

#include "kit/scene/scene.h"
#include "pointsystem/screens/root/root_lifetime_scope.h"
#include "pointsystem/screens/common/screen_scope.h"
#include "pointsystem/screens/giftcode/gift_code_list_view.h"
#include "pointsystem/screens/giftcode/ps_gift_code_binder.h"

namespace zorbel::screens {

class GiftCodeLifeTimeScope : public ScreenScope {
 public:
  GiftCodeLifeTimeScope(RootLifetimeScope& root, GiftCodeListView& view)
      : _root(root), _view(view), _presenter(view), _show(root.Client(), *root.Environment().clock, _presenter) {}
  // `environment`: what the hosting app gives the package (it outlives the scene).
  static void BuildScene(kit::Scene& scene, const ScreensEnvironment& environment);

 protected:
  void StartEntryPoints() override;
  void DisposeEntryPoints() override;

 private:
  RootLifetimeScope& _root;
  GiftCodeListView& _view;
  // Stays ahead of _show, which is constructed with a reference to it; members are built in
  // declaration order and destroyed in reverse.
  PsGiftCodePresenter _presenter;
  ShowGiftCodeList _show;
  std::unique_ptr<PsGiftCodeController> _controller;
  std::unique_ptr<PsGiftCodeBinder> _binder;
};

}  // namespace zorbel::screens
