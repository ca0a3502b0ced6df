/*
 * Connects the view's back event to the controller from Start until Dispose. Both are held by
 * reference and must outlive the binder, and the handler captures this, so the binder must stay in
 * place while subscribed.
 */
#pragma once
#include "kit/stream/subscription.h"
#include "pointsystem/screens/giftcode/ps_gift_code_controller.h"
#include "pointsystem/screens/giftcode/ps_gift_code_presenter.h"

namespace zorbel::screens {

class PsGiftCodeBinder {
 public:
  PsGiftCodeBinder(IPsGiftCodeView& view, IPsGiftCodeController& controller) : _view(view), _controller(controller) {}
  void Start() {
    _back = _view.OnBack().Subscribe([this](const kit::Unit&) { _controller.Back(); });
  }
  void Dispose() { _back.Dispose(); }

 private:
  IPsGiftCodeView& _view;
  IPsGiftCodeController& _controller;
  kit::Subscription _back;
};

}  // namespace zorbel::screens
