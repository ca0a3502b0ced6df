/*
 * Runs a wait that ends in one place, Completed, whichever way it is reached: the SDK's listener,
 * a poll that finds the configuration, or the timeout. Setup registers the listener and polls
 * once, then Update polls frame by frame while the wait lasts. The _didLoaded flag makes a second
 * arrival at Completed harmless to the callbacks.
 */
#include "analytics/remote_config_manager.h"

#include "kit/log/log.h"

namespace zorbel {

void RemoteConfigManager::AddDidLoad(std::function<void()> callback) {
  if (!callback) return;
  if (_didLoaded) {
    callback();
    return;
  }
  _delegateDidLoad.push_back(std::move(callback));
}

void RemoteConfigManager::Setup() {
  if (_status != kStatus::None) return;
  _status = kStatus::Loading;
  if (_sdk) _sdk->SetOnRemoteConfigsUpdated([this] { Completed(); });
  _elapsed = 0;
  // The wait's first frame runs now: a configuration at hand ends it here.
  _waiting = !Poll();
}

bool RemoteConfigManager::Poll() {
  if (_didLoaded) return true;
  if (_sdk && _sdk->IsRemoteConfigsReady()) {
    _sdk->AnnounceRemoteConfigsUpdated();
    // A listener removed meanwhile still ends the wait.
    Completed();
    return true;
  }
  return false;
}

void RemoteConfigManager::Update(float deltaSeconds) {
  if (!_waiting || IsDuplicate()) return;
  // Polled before the time is added, so a configuration that is ready on the last frame wins over
  // the timeout.
  if (Poll()) {
    _waiting = false;
    return;
  }
  _elapsed += deltaSeconds;
  // The small tolerance absorbs rounding in the summed frame times: 4.9999995 already counts as 5.
  if (_elapsed + 1e-6 >= kWaitSeconds) {
    _waiting = false;
    FailedFetched();
  }
}

void RemoteConfigManager::Completed() {
  if (_didLoaded) return;
  // Set before the callbacks run, so one that calls AddDidLoad has its new callback run at once
  // instead of queued.
  _didLoaded = true;
  _waiting = false;
  auto callbacks = std::move(_delegateDidLoad);
  _delegateDidLoad.clear();
  for (auto& callback : callbacks) callback();
}

void RemoteConfigManager::FailedFetched() {
  kit::log::Info("AAA FailedFetched");
  Completed();
}

std::string RemoteConfigManager::GetConfigName() const {
  const char* key = _isDevelopment ? "dev_config_name" : "config_name";
  const std::string def = DefaultConfigName(_isDevelopment);
  return _sdk ? _sdk->GetRemoteConfigsValueAsString(key, def) : def;
}

void RemoteConfigManager::OnDestroy() {
  // The listener captures this, so it must go with the manager; a duplicate leaves the SDK's
  // listener alone.
  if (!IsDuplicate() && _sdk) _sdk->SetOnRemoteConfigsUpdated(nullptr);
  kit::Singleton<RemoteConfigManager>::OnDestroy();
}

}  // namespace zorbel
