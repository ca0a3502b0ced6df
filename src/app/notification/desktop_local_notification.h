#pragma once
// The local notifications of the desktop build: nothing is shown; each
// operation writes the development log lines, and what is scheduled is kept
// in "notifications.json" of the data folder (a list of
// {title, message, badge, fire_at (Unix seconds), image}) so that a test
// or a developer can see it. Cancelling empties the list.
#include <string>

#include "app/notification/i_local_notification.h"

namespace zorbel {

class DesktopLocalNotification : public ILocalNotification {
 public:
  static constexpr const char* kFileName = "notifications.json";
  // `dataDir` ends with '/'; "" keeps nothing on disk. `streamingAssets` is
  // the folder the image names are looked up in.
  DesktopLocalNotification(std::string dataDir, std::string streamingAssets)
      : _dataDir(std::move(dataDir)), _streamingAssets(std::move(streamingAssets)) {}

  void ScheduleNotification(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                            const std::string& imageName) override;
  void CancelScheduledNotifications() override;
  void ClearDeliveredNotifications() override;
  bool LaunchAppWithNotification() override { return false; }
  bool HasNotificationPermission() override { return true; }

 private:
  std::string _dataDir;
  std::string _streamingAssets;
};

}  // namespace zorbel
