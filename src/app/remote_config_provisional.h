#pragma once
// Stand-in for the remote configuration of the analytics service until that
// service exists: the wait ends at once and every value is its default. Same
// operations as the real manager, so the "Load" scene does not change when
// the real one arrives.
#include <functional>
#include <string>
#include <vector>

#include "kit/scene/singleton.h"

namespace zorbel {

class RemoteConfigProvisional : public kit::Singleton<RemoteConfigProvisional> {
 public:
  enum class kStatus { None = 0, Loading = 1, DidLoad = 2 };

  // Callbacks of the end of the wait; add them before Setup(). Each runs once.
  void AddDidLoad(std::function<void()> callback);
  // Starts the wait; only the first call has an effect. Here the wait ends
  // before Setup returns.
  void Setup();
  bool DidLoaded() const { return _didLoaded; }
  kStatus Status() const { return _status; }

  // The settings sheet's name: "dev_config_name" (default "def") in
  // development builds, "config_name" (default "boxa1_a") otherwise.
  std::string GetConfigName() const;
  static std::string DefaultConfigName(bool isDevelopment) { return isDevelopment ? "def" : "boxa1_a"; }

 private:
  void Completed();
  kStatus _status = kStatus::None;
  bool _didLoaded = false;
  std::vector<std::function<void()>> _delegateDidLoad;
};

}  // namespace zorbel
