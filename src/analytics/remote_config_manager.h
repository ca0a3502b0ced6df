#pragma once
// Waits at launch, at most 5 s of scaled time, for the analytics SDK's
// remote configuration and names the settings sheet this device loads.
// The callbacks of the end of the wait run once in the run, whether the
// configuration came or the wait timed out; a later update changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "analytics/sdk/local_analytics_sdk.h"
#include "kit/scene/singleton.h"

namespace zorbel {

class RemoteConfigManager : public kit::Singleton<RemoteConfigManager> {
 public:
  enum class kStatus { None = 0, Loading = 1, DidLoad = 2 };
  static constexpr double kWaitSeconds = 5.0;

  // Before Setup: the SDK (it must outlive the manager) and the build mode.
  void Configure(LocalAnalyticsSdk* sdk, bool isDevelopment) {
    _sdk = sdk;
    _isDevelopment = isDevelopment;
  }

  // Callbacks of the end of the wait; add them before Setup(). One added
  // after the wait has ended runs at once (a "Load" started again after a
  // failed start-up still goes on).
  void AddDidLoad(std::function<void()> callback);
  // Starts the wait; only the first call has an effect.
  void Setup();
  bool DidLoaded() const { return _didLoaded; }
  kStatus Status() const { return _status; }
  std::string GetConfigName() const;
  static std::string DefaultConfigName(bool isDevelopment) { return isDevelopment ? "def" : "boxa1_a"; }

  void Update(float deltaSeconds) override;
  void OnDestroy() override;

 private:
  void Completed();
  void FailedFetched();
  // One frame of the wait: true once it is over.
  bool Poll();

  LocalAnalyticsSdk* _sdk = nullptr;
  bool _isDevelopment = true;
  kStatus _status = kStatus::None;
  bool _didLoaded = false;
  bool _waiting = false;
  double _elapsed = 0;
  std::vector<std::function<void()>> _delegateDidLoad;
};

}  // namespace zorbel
