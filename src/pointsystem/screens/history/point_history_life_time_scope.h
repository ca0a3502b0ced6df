#pragma once
// The point-history screen's composition root (scene "PointHistory").
#include <memory>

#include "kit/scene/scene.h"
#include "pointsystem/screens/root/root_lifetime_scope.h"
#include "pointsystem/screens/common/screen_scope.h"
#include "pointsystem/screens/history/point_history_binder.h"
#include "pointsystem/screens/history/ps_point_history_view.h"

namespace zorbel::screens {

class PointHistoryLifeTimeScope : public ScreenScope {
 public:
  PointHistoryLifeTimeScope(RootLifetimeScope& root, PsPointHistoryView& view)
      : _root(root), _view(view), _presenter(view), _show(root.Client(), *root.Environment().clock, _presenter) {}
  // `environment`: what the hosting app gives the package (it outlives the scene).
  static void BuildScene(kit::Scene& scene, const ScreensEnvironment& environment);

 protected:
  void StartEntryPoints() override;
  void DisposeEntryPoints() override;

 private:
  RootLifetimeScope& _root;
  PsPointHistoryView& _view;
  // Stays ahead of _show, which is constructed with a reference to it.
  PsPointHistoryPresenter _presenter;
  ShowPointHistory _show;
  std::unique_ptr<PsPointHistoryController> _controller;
  // Declared last and so destroyed first, while the controller it refers to still exists.
  std::unique_ptr<PointHistoryBinder> _binder;
};

}  // namespace zorbel::screens
