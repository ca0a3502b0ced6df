/*
 * Keeps scheduled notifications as a JSON list on disk. Scheduling reads the whole list, appends
 * one entry and rewrites the file; cancelling writes an empty list. With an empty data folder name
 * the calls only log.
 */
#include "app/notification/desktop_local_notification.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "kit/log/log.h"
#include "kit/platform/data_folder.h"

namespace zorbel {
namespace {

// A missing file, broken JSON and JSON that is not a list all give an empty list: parsing without
// exceptions yields a discarded value, which is no array. The next write then replaces the damaged
// content.
nlohmann::json ReadList(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nlohmann::json::array();
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  return j.is_array() ? j : nlohmann::json::array();
}

void WriteList(const std::string& path, const nlohmann::json& list) {
  // Must precede the stream, which would otherwise create a missing file itself with default
  // permissions.
  kit::DataFolder::CreatePrivate(path);
  std::ofstream out(path, std::ios::trunc);
  // Titles and messages may hold invalid UTF-8; the replace handler substitutes those bytes, where
  // the default one would throw.
  out << list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) kit::log::Warning("notifications: cannot write %s", path.c_str());
}

}  // namespace

void DesktopLocalNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                                    int badgeCount, int elapsedTime, const std::string& imageName) {
  kit::log::Debug("Local Notification Scheduled");
  kit::log::Debug("Title : %s", title.c_str());
  kit::log::Debug("Message : %s", message.c_str());
  kit::log::Debug("Badge Count : %d", badgeCount);
  kit::log::Debug("Elapsed Time Sec : %d", elapsedTime);
  kit::log::Debug("ImageName : %s/%s.png", _streamingAssets.c_str(), imageName.c_str());
  if (_dataDir.empty()) return;
  const auto now = std::chrono::system_clock::now();
  // Stored as an absolute time, so it still holds in a later run: at 1,000,000 with 86,400 to wait
  // it is 1,086,400. It uses the device's clock, without the development offset.
  const long long fireAt =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() + elapsedTime;
  const std::string path = _dataDir + kFileName;
  nlohmann::json list = ReadList(path);
  list.push_back({{"title", title},
                  {"message", message},
                  {"badge", badgeCount},
                  {"fire_at", fireAt},
                  {"small_icon", imageName + "_small"},
                  {"large_icon", imageName + "_large"},
                  {"channel", "ChannelId"}});
  WriteList(path, list);
}

void DesktopLocalNotification::CancelScheduledNotifications() {
  kit::log::Debug("Cancel scheduled notification");
  // Writes the empty list even when no file was there, so the file exists after the first cancel.
  if (!_dataDir.empty()) WriteList(_dataDir + kFileName, nlohmann::json::array());
}

void DesktopLocalNotification::ClearDeliveredNotifications() { kit::log::Debug("Clear delivered notification"); }

}  // namespace zorbel
