#pragma once
// The client's authored settings for one platform: a development and a
// production content, one of which is in force after SetIsDevelopmentMode.
// Authored as JSON assets (assets/pointsystem/settings_<platform>.json):
//   {"_developmentSetting": {"_app_id": 1, "_app_key": "...", "_app_secret": "...",
//                            "_app_token": "...", "server_url": "http://host/"},
//    "_productionSetting": {...}}
#include <filesystem>
#include <optional>
#include <string>

#include "kit/json/json_record.h"

namespace Qz::PointSystem {

struct QzPointSystemSettingsContent {
  int _app_id = 0;
  std::string _app_key;
  std::string _app_secret;
  std::string _app_token;
  std::string server_url;  // the base URL, ending with "/"

  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("_app_id", &QzPointSystemSettingsContent::_app_id),
                      kit::JsonField("_app_key", &QzPointSystemSettingsContent::_app_key),
                      kit::JsonField("_app_secret", &QzPointSystemSettingsContent::_app_secret),
                      kit::JsonField("_app_token", &QzPointSystemSettingsContent::_app_token),
                      kit::JsonField("server_url", &QzPointSystemSettingsContent::server_url));
};

// The mobile platform whose settings asset is in force. Desktops use Android's
// unless told otherwise.
enum class PointSystemPlatform { Android, IOS };

class QzPointSystemSettings {
 public:
  QzPointSystemSettings() = default;
  QzPointSystemSettings(QzPointSystemSettingsContent development, QzPointSystemSettingsContent production);

  // Empty, with a reason, when the text is not JSON or lacks either content.
  static std::optional<QzPointSystemSettings> FromJson(const std::string& text, std::string* error = nullptr);
  static std::optional<QzPointSystemSettings> LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  // The asset file name of a platform: "settings_android.json" or "settings_ios.json".
  static std::string AssetFileName(PointSystemPlatform platform);

  void SetIsDevelopmentMode(bool isDevelopmentMode) { _isDevelopmentMode = isDevelopmentMode; }
  bool IsDevelopmentMode() const { return _isDevelopmentMode; }
  // Overrides the base URL of both contents (a developer's --server-url).
  void OverrideServerUrl(const std::string& serverUrl);

  int AppId() const { return Current()._app_id; }
  const std::string& AppKey() const { return Current()._app_key; }
  const std::string& AppSecret() const { return Current()._app_secret; }
  const std::string& AppToken() const { return Current()._app_token; }
  const std::string& ServerUrl() const { return Current().server_url; }

 private:
  const QzPointSystemSettingsContent& Current() const {
    return _isDevelopmentMode ? _developmentSetting : _productionSetting;
  }

  QzPointSystemSettingsContent _developmentSetting;
  QzPointSystemSettingsContent _productionSetting;
  bool _isDevelopmentMode = false;
};

}  // namespace Qz::PointSystem
