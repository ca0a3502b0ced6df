#pragma once
// A point-service client wired for tests: its own HTTP client and clock, the
// key-value store in memory, and a frame pump that polls HTTP and ticks the
// client until a condition holds (bounded by wall-clock time, since the
// answers come from a real loopback socket).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kit/net/http_client.h"
#include "kit/prefs/player_prefs.h"
#include "kit/time/clock.h"
#include "pointsystem/client/facade/qz_point_system.h"

namespace zorbel::testing {

inline Qz::PointSystem::QzPointSystemSettingsContent SettingsContent(int appId, std::string serverUrl) {
  Qz::PointSystem::QzPointSystemSettingsContent content;
  content._app_id = appId;
  content._app_key = "key-" + std::to_string(appId);
  content._app_secret = "secret-" + std::to_string(appId);
  content._app_token = "token-" + std::to_string(appId);
  content.server_url = std::move(serverUrl);
  return content;
}

struct PointSystemHarness {
  // Development content: app id 3 at `devUrl`; production: app id 4 at `prodUrl`.
  explicit PointSystemHarness(const std::string& devUrl, const std::string& prodUrl = "")
      : PointSystemHarness(Qz::PointSystem::QzPointSystemSettings(
            SettingsContent(3, devUrl), SettingsContent(4, prodUrl.empty() ? devUrl : prodUrl))) {}

  explicit PointSystemHarness(const Qz::PointSystem::QzPointSystemSettings& settings) {
    kit::PlayerPrefs::UseInMemory();
    ps = std::make_unique<Qz::PointSystem::QzPointSystem>(settings, settings,
                                                          Qz::PointSystem::PointSystemPlatform::Android, http, clock);
    requestErrors = ps->OnRequestError().Subscribe(
        [this](const Qz::PointSystem::Shared::PSRequestError& e) { requestErrorList.push_back(e); });
    psErrors = ps->OnPointSystemError().Subscribe(
        [this](const Qz::PointSystem::Shared::PointSystemError& e) { psErrorList.push_back(e); });
  }

  // One frame: the HTTP poll, then the client's routines.
  void Frame() {
    clock.Advance(kit::Clock::kFixedFrameSeconds);
    http.Poll();
    ps->Update(kit::Clock::kFixedFrameSeconds);
  }

  // Frames until `done` holds or 10 s of wall-clock time passed.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
      std::this_thread::yield();
    }
    return true;
  }
  // Frames until every request has ended.
  bool PumpIdle() {
    return PumpUntil([this] { return ps->PendingRequests() == 0; });
  }

  kit::Clock clock;
  kit::HttpClient http;
  std::unique_ptr<Qz::PointSystem::QzPointSystem> ps;
  std::vector<Qz::PointSystem::Shared::PSRequestError> requestErrorList;
  std::vector<Qz::PointSystem::Shared::PointSystemError> psErrorList;
  kit::Subscription requestErrors;
  kit::Subscription psErrors;
};

}  // namespace zorbel::testing
