/*
 * Reads the id at start only; a later change is not displayed.
 */
#include "app/views/user_id_display_view.h"

#include "kit/ui/ui_text.h"

namespace zorbel {

void UserIdDisplayView::Start() {
  if (userIdText) userIdText->text = _user.GetUserId() + AddStr;
}

}  // namespace zorbel
