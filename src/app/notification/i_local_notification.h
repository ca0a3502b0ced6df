/*
 * Separates asking for a notification from the way a platform delivers it; an implementation
 * supplies all the operations below.
 */
#pragma once
#include <string>

namespace zorbel {

// The platform's local notifications.
class ILocalNotification {
 public:
  // Virtual so that an implementation can be destroyed through a pointer to this interface.
  virtual ~ILocalNotification() = default;
  // `elapsedTime`: seconds from now.
  virtual void ScheduleNotification(const std::string& title, const std::string& message, int badgeCount,
                                    int elapsedTime, const std::string& imageName) = 0;
  virtual void CancelScheduledNotifications() = 0;
  virtual void ClearDeliveredNotifications() = 0;
  virtual bool LaunchAppWithNotification() = 0;
  virtual bool HasNotificationPermission() = 0;
};

}  // namespace zorbel
