/*
 * Tests each balance it receives against the pre-prompt's conditions; without a balance source it
 * stays idle.
 */
#include "app/notification/check_local_push_authorize_view.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel {

void CheckLocalPushAuthorizeView::Start() {
  if (!_deps.balance) return;
  _subscription = _deps.balance([this](const int& balance) {
    if (!IsDue(balance)) return;
    // No permission prompt on this platform: nothing to show.
  });
}

bool CheckLocalPushAuthorizeView::IsDue(int balance) const {
  // Without startPoint the threshold is 4, so 3 is not due and 4 is; a missing showPushPopup
  // counts as consent, and a missing key reads as 0.
  return balance >= (_deps.startPoint ? _deps.startPoint() : 4) &&
         kit::PlayerPrefs::GetInt(kPushAuthorizeKey, 0) != 1 && (!_deps.showPushPopup || _deps.showPushPopup());
}

}  // namespace zorbel
