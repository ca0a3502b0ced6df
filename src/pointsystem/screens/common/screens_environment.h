#pragma once
// What the package takes from the application that hosts it: where its
// settings assets are, the client's settings, and the system services it
// uses. Made once by the application, which hands it to the package's scene
// builders when it registers them.
#include <functional>
#include <optional>
#include <string>

#include "kit/net/http_client.h"
#include "kit/time/clock.h"
#include "pointsystem/client/facade/qz_point_system_settings.h"
#include "pointsystem/screens/common/ps_clock.h"

namespace zorbel::screens {

struct ScreensEnvironment {
  // Folder of the package's settings assets, ending in '/'.
  std::string assetFolder;
  std::optional<Qz::PointSystem::QzPointSystemSettings> clientSettingsIOS;
  std::optional<Qz::PointSystem::QzPointSystemSettings> clientSettingsAndroid;
  // The client's HTTP client and frame clock; both outlive the package.
  kit::HttpClient* http = nullptr;
  kit::Clock* frameClock = nullptr;
  std::string appVersion = "1.0.0";
  // Single-scene load by name.
  std::function<void(const std::string& sceneName)> loadScene;
  std::function<void(const std::string& url)> openUrl;
  std::function<void(const std::string& text)> setClipboard;
  std::function<void()> quit;
  const IPsClock* clock = &kSystemPsClock;

  std::string AssetPath(const std::string& name) const { return assetFolder + name; }
};

}  // namespace zorbel::screens
