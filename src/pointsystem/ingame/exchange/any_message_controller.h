/*
 * Forwards message requests to a presenter that it holds by reference and doesn't own, so the
 * presenter must outlive the controller.
 */
#pragma once
#include "pointsystem/ingame/exchange/any_message_presenter.h"
#include "pointsystem/ingame/exchange/i_any_message_controller.h"

namespace zorbel {

class AnyMessageController : public IAnyMessageController {
 public:
  explicit AnyMessageController(AnyMessagePresenter& presenter) : _presenter(presenter) {}
  void ShowMessage(MessageType type) override { _presenter.ShowMessage(type); }

 private:
  AnyMessagePresenter& _presenter;
};

}  // namespace zorbel
