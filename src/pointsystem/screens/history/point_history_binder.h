/*
 * Connects the point-history view's back event to its controller from Start until Dispose. Both
 * are held by reference and must outlive the binder, whose address the handler captures.
 */
#pragma once
#include "kit/stream/subscription.h"
#include "pointsystem/screens/history/ps_point_history_controller.h"

namespace zorbel::screens {

class PointHistoryBinder {
 public:
  PointHistoryBinder(IPsPointHistoryView& view, IPsPointHistoryController& controller)
      : _view(view), _controller(controller) {}
  void Start() {
    _back = _view.OnBack().Subscribe([this](const kit::Unit&) { _controller.Back(); });
  }
  void Dispose() { _back.Dispose(); }

 private:
  IPsPointHistoryView& _view;
  IPsPointHistoryController& _controller;
  kit::Subscription _back;
};

}  // namespace zorbel::screens
