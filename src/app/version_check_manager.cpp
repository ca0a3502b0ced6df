/*
 * Compares the build's version with the configured latest one and, when an update is required,
 * fades in a background and scales up a frame. Hide sets the state from which those tweens start,
 * and Start calls it so the popup begins hidden.
 */
#include "app/version_check_manager.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/app/engine.h"
#include "kit/scene/tweens.h"
#include "kit/ui/ui_image.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

// Drops the dots and reads the rest as one number: "1.2.3" gives 123. Empty text or any other
// character gives nullopt.
std::optional<long long> DigitsOf(const std::string& version) {
  std::string digits;
  for (char c : version)
    if (c != '.') digits += c;
  // Eighteen digits always fit a long long, so stoll below cannot overflow.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(digits);
}

}  // namespace

void VersionCheckManager::Start() {
  if (IsDuplicate()) return;
  Hide();
}

bool VersionCheckManager::IsNewerVersion(const std::string& app_version, const std::string& latest_version) {
  auto app = DigitsOf(app_version);
  auto latest = DigitsOf(latest_version);
  if (!app || !latest) return true;
  return *app >= *latest;
}

bool VersionCheckManager::IsNewerVersion() const {
  return IsNewerVersion(BuildSettings::Current().version, ConfigManager::Instance()->GetLatestVersion());
}

bool VersionCheckManager::ShowPopupWithCheck() {
  if (!ConfigManager::Instance()->GetNeedCheckVersion() || IsNewerVersion()) return false;
  shown_ = true;
  if (bgImage) {
    bgImage->gameObject().SetActive(true);
    kit::DoFloat(&bgImage->gameObject(), bgImage->color.a, 0.7f, 0.3).SetEase(kit::Ease::Linear).SetUnscaled();
  }
  if (frameRect) {
    frameRect->SetActive(true);
    // The delay equals the background's 0.3 second fade, so the frame starts growing as the fade
    // ends. Both tweens are unscaled and do not depend on the game-time scale.
    kit::DoScale(*frameRect, 1.0f, 0.3).SetDelay(0.3).SetEase(kit::Ease::OutBack).SetUnscaled();
  }
  return true;
}

void VersionCheckManager::Hide() {
  shown_ = false;
  if (bgImage) {
    bgImage->color.a = 0;
    bgImage->gameObject().SetActive(false);
  }
  if (frameRect) {
    frameRect->transform.localScale = {0, 0, 0};
    frameRect->SetActive(false);
  }
}

std::string VersionCheckManager::GetURL() const {
  // Desktop builds stand in for the Android build.
  return BuildSettings::Current().store_url_android;
}

void VersionCheckManager::GoStore() {
  std::string url = GetURL();
  if (auto* engine = kit::Engine::Current()) {
    engine->GetPlatform().OpenUrl(url);
  } else {
    kit::log::Info("Open store page: %s", url.c_str());
  }
}

}  // namespace zorbel
