/*
 * Listens to the balance and, at the first one high enough, clears a stored flag before asking for
 * the review, so a balance change during the request cannot ask again.
 */
#include "analytics/review_request_trigger.h"

#include "kit/prefs/player_prefs.h"

namespace zorbel {

void ReviewRequestTrigger::Start() {
  if (_deps.balance) _subscription = _deps.balance([this](const int& balance) { OnBalance(balance); });
}

void ReviewRequestTrigger::OnBalance(int balance) {
  if (kit::PlayerPrefs::GetInt(kDisplayedKey, 1) != 1) return;
  if (balance < (_deps.reviewPoint ? _deps.reviewPoint() : 3)) return;
  kit::PlayerPrefs::SetInt(kDisplayedKey, 0);
  kit::PlayerPrefs::Save();
  if (_deps.requestReview) _deps.requestReview();
}

}  // namespace zorbel
