/*
 * Keeps scheduled notifications as a JSON array on disk. Scheduling reads the whole list, appends
 * one entry and writes it all back; cancelling writes an empty array over it. With an empty data
 * folder path both only log.
 */
#include "app/notification/desktop_local_notification.h"

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "kit/log/log.h"
#include "kit/platform/data_file.h"
#include "kit/platform/data_folder.h"

namespace zorbel {
namespace {

// A list of a few reminders; anything larger is no list of ours.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// The stored list; a file that cannot be read as one is set aside and the
// list starts empty.
nlohmann::json ReadList(const std::string& path) {
  kit::DataFileRead read = kit::DataFile::ReadOrSetAside(path, kMaxFileBytes, "notifications");
  // Every status other than Read gives an empty array, so the caller can push to the result
  // without checking it.
  if (read.status != kit::DataFileStatus::Read) return nlohmann::json::array();
  // The last argument turns parse exceptions off: broken JSON gives a discarded value, which is no
  // array and so takes the same path below as valid JSON of another kind, such as an object.
  nlohmann::json j = nlohmann::json::parse(read.bytes, nullptr, false);
  if (j.is_array()) return j;
  std::string error;
  std::filesystem::path kept = kit::DataFolder::SetAside(path, &error);
  // An empty path from SetAside means the file was not moved; the message then ends with "kept as
  // is" and the reason in brackets.
  kit::log::Error("notifications: %s is not a list of notifications; kept as %s", path.c_str(),
                  kept.empty() ? ("is (" + error + ")").c_str() : kept.c_str());
  return nlohmann::json::array();
}

void WriteList(const std::string& path, const nlohmann::json& list) {
  // The replace handler swaps invalid UTF-8 for U+FFFD; the default one would throw on a title or
  // message with a broken byte sequence.
  std::string text = list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  std::string error;
  if (!kit::DataFile::Replace(path, text, &error)) {
    kit::log::Warning("notifications: cannot write %s: %s", path.c_str(), error.c_str());
  }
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
  // An absolute time in Unix seconds: scheduled at 1000000 with an elapsedTime of 86400, the entry
  // gets 1086400.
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
  if (!_dataDir.empty()) WriteList(_dataDir + kFileName, nlohmann::json::array());
}

void DesktopLocalNotification::ClearDeliveredNotifications() { kit::log::Debug("Clear delivered notification"); }

}  // namespace zorbel
