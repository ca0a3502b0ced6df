#pragma once
// A button whose click runs a function set by the scene's builder (close,
// reward and similar buttons of the popups). Whatever the function refers to
// must outlive the button.
#include <functional>

#include "ui/button_origin.h"

namespace zorbel {

class CallbackButton : public ButtonOrigin {
 public:
  explicit CallbackButton(std::function<void()> action) : _action(std::move(action)) {}
  void OnClick() override {
    if (_action) _action();
  }

 private:
  std::function<void()> _action;
};

}  // namespace zorbel
