#pragma once
// The forced-update check of the "Load" scene: when the sheet asks for it and
// this build is older than the sheet's latest version, a popup covers the
// screen whose only action opens the store page.
#include <string>

#include "kit/scene/singleton.h"

namespace kit {
class GameObject;
class UiImage;
}  // namespace kit

namespace zorbel {

class VersionCheckManager : public kit::Singleton<VersionCheckManager> {
 public:
  // The popup's parts, placed by the scene root: a full-screen background
  // image and the frame that scales in.
  kit::UiImage* bgImage = nullptr;
  kit::GameObject* frameRect = nullptr;

  void Start() override;

  // Shows the popup and answers true when an update is required.
  bool ShowPopupWithCheck();
  // The app's version (dots removed) against the sheet's latest; true when the
  // app is at least as new, or when either does not read as a number.
  bool IsNewerVersion() const;
  static bool IsNewerVersion(const std::string& app_version, const std::string& latest_version);
  void Hide();
  void GoStore();
  std::string GetURL() const;
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace zorbel
