/*
 * Ties the reminder to the app's life cycle. Awake() makes the platform layer, removes what an
 * earlier run left scheduled and then subscribes; from there a pause or quit schedules the
 * reminder and a resume cancels it.
 */
#include "app/notification/local_notification_manager.h"

#include "app/app_context.h"
#include "app/asset_paths.h"
#include "app/notification/desktop_local_notification.h"
#include "kit/platform/app_lifecycle.h"
#include "shared/config/build_settings.h"

namespace zorbel {

void LocalNotificationManager::Awake() {
  kit::Singleton<LocalNotificationManager>::Awake();
  // A duplicate stops here without a platform layer or subscriptions; otherwise one pause would be
  // handled twice.
  if (IsDuplicate()) return;
  _notification = std::make_unique<DesktopLocalNotification>(AppContext::Current().data_dir, AssetPath("notification"));
  CancelNotification();
  _subscriptions += kit::AppLifecycle::ObservablePause().Subscribe([this](const bool& paused) {
    if (paused)
      SetDayNotification();
    else
      CancelNotification();
  });
  _subscriptions += kit::AppLifecycle::ObservableQuit().Subscribe([this](const kit::Unit&) { SetDayNotification(); });
}

void LocalNotificationManager::OnDestroy() {
  // The handlers capture this, so they are dropped before the base class takes the singleton down.
  _subscriptions.Clear();
  kit::Singleton<LocalNotificationManager>::OnDestroy();
}

// A pause followed by a quit must not leave two reminders: the new one
// replaces whatever is still scheduled.
void LocalNotificationManager::SetDayNotification() {
  if (!_notification) return;
  _notification->CancelScheduledNotifications();
  _notification->ScheduleNotification(BuildSettings::Current().product_name, kMessage, 1, kDaySeconds, "icon");
}

void LocalNotificationManager::CancelNotification() {
  if (!_notification) return;
  _notification->CancelScheduledNotifications();
  _notification->ClearDeliveredNotifications();
}

}  // namespace zorbel
