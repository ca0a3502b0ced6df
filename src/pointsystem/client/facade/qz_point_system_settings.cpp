/*
 * Turns JSON text or a file into a pair of development and production settings, and refuses it
 * unless both halves are present. LoadFile reads the file and hands its text to FromJson, which
 * parses into a private asset record before constructing the settings. Failure is an empty
 * optional, with a reason only if the caller passed an error string.
 */
#include "pointsystem/client/facade/qz_point_system_settings.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace Qz::PointSystem {

namespace {

// Both halves are optional so that one left out of the text stays empty and can be told from one
// that holds default values.
struct SettingsAsset {
  std::optional<QzPointSystemSettingsContent> _developmentSetting;
  std::optional<QzPointSystemSettingsContent> _productionSetting;

  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("_developmentSetting", &SettingsAsset::_developmentSetting),
                      kit::JsonField("_productionSetting", &SettingsAsset::_productionSetting));
};

}  // namespace

QzPointSystemSettings::QzPointSystemSettings(QzPointSystemSettingsContent development,
                                             QzPointSystemSettingsContent production)
    : _developmentSetting(std::move(development)), _productionSetting(std::move(production)) {}

std::optional<QzPointSystemSettings> QzPointSystemSettings::FromJson(const std::string& text, std::string* error) {
  SettingsAsset asset;
  if (!kit::FromJson(text, asset, error)) return std::nullopt;
  if (!asset._developmentSetting || !asset._productionSetting) {
    if (error) *error = "settings need both _developmentSetting and _productionSetting objects";
    return std::nullopt;
  }
  return QzPointSystemSettings(*asset._developmentSetting, *asset._productionSetting);
}

std::optional<QzPointSystemSettings> QzPointSystemSettings::LoadFile(const std::filesystem::path& path,
                                                                     std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The reason is caught locally so that the path can be put in front, giving for example
  // "settings_ios.json: settings need both ...", and so that error may be null.
  std::string reason;
  auto settings = FromJson(text.str(), &reason);
  if (!settings && error) *error = path.string() + ": " + reason;
  return settings;
}

std::string QzPointSystemSettings::AssetFileName(PointSystemPlatform platform) {
  return platform == PointSystemPlatform::IOS ? "settings_ios.json" : "settings_android.json";
}

// Both contents change, so the override survives a later switch of development mode. The URL must
// end with "/".
void QzPointSystemSettings::OverrideServerUrl(const std::string& serverUrl) {
  _developmentSetting.server_url = serverUrl;
  _productionSetting.server_url = serverUrl;
}

}  // namespace Qz::PointSystem
