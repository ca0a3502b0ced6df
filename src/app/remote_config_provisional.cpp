/*
 * Ends the remote-configuration wait inside Setup itself: the status passes from None through
 * Loading to DidLoad in one call, and the callbacks collected so far run in the order they were
 * added.
 */
#include "app/remote_config_provisional.h"
#include "kit/log/log.h"

#include <cstdio>

#include "shared/config/build_mode.h"

namespace zorbel {

void RemoteConfigProvisional::AddDidLoad(std::function<void()> callback) {
  if (!callback) return;
  // A late caller still hears of the end of the wait.
  if (_didLoaded) {
    callback();
    return;
  }
  _delegateDidLoad.push_back(std::move(callback));
}

void RemoteConfigProvisional::Setup() {
  if (_status != kStatus::None) return;
  _status = kStatus::Loading;
  kit::log::Info("[provisional] remote configuration: defaults");
  Completed();
}

void RemoteConfigProvisional::Completed() {
  if (_didLoaded) return;
  // Set before the callbacks run, so one that calls AddDidLoad from inside is answered at once.
  _didLoaded = true;
  _status = kStatus::DidLoad;
  auto callbacks = std::move(_delegateDidLoad);
  _delegateDidLoad.clear();
  for (auto& callback : callbacks) callback();
}

std::string RemoteConfigProvisional::GetConfigName() const {
  return DefaultConfigName(BuildMode::Instance().IsDevelopment);
}

}  // namespace zorbel
