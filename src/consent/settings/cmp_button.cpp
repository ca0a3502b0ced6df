/*
 * Ties the visibility of the consent form's control to the stored TC string and passes clicks on
 * to the live consent platform service.
 */
#include "consent/settings/cmp_button.h"

#include "consent/cmp/cmp_native_prefs.h"
#include "consent/cmp/cmp_service.h"
#include "kit/platform/app_lifecycle.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"

namespace zorbel {

void CmpButton::Start() {
  Refresh();
  _subscriptions += kit::AppLifecycle::ObservablePause().Subscribe([this](const bool&) { Refresh(); });
  _subscriptions += _btn.OnClick().Subscribe([this](const kit::Unit&) { OnClick(); });
}

void CmpButton::Refresh() { _contentsObject.SetActive(CmpNativePrefs::HasTCString()); }

void CmpButton::OnClick() {
  ICmpService* service = CmpService::Controller();
  if (!service) {
    kit::log::Error("CmpService is null");
    return;
  }
  // Visibility is not refreshed after this call; the next pause signal does that.
  service->ShowForExistingUser();
}

}  // namespace zorbel
