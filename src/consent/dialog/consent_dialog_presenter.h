#pragma once
// Shows the consent dialog: makes an instance of the template, gives it the
// texts and waits for the choice. The dialog stays in place afterwards
// (it ends with its scene).
#include <functional>
#include <string>

#include "consent/dialog/i_dialog.h"

namespace zorbel {

class ConsentDialogPresenter {
 public:
  // Makes one dialog instance.
  using DialogTemplate = std::function<IDialog*()>;
  explicit ConsentDialogPresenter(DialogTemplate dialogTemplate) : _template(std::move(dialogTemplate)) {}

  kit::Task<bool> ShowDialog(std::string text, std::string developerText);

 private:
  DialogTemplate _template;
};

}  // namespace zorbel
