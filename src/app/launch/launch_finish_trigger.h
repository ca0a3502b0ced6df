#pragma once
// Once the launch has finished, starts the advertising SDK and loads "Load"
// when the SDK reports its initialisation done.
#include <functional>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class AppLauncher;

class LaunchFinishTrigger : public kit::Component {
 public:
  struct Deps {
    AppLauncher& launcher;
    std::function<void()> startAdvertising;
    std::function<bool()> advertisingReady;
    std::function<void()> loadNext;
  };
  explicit LaunchFinishTrigger(Deps deps) : _deps(std::move(deps)) {}
  void Start() override;
  void Update(float) override;
  void OnDestroy() override { _subscription.Dispose(); }

 private:
  Deps _deps;
  kit::Subscription _subscription;
  bool _waiting = false;
  bool _loaded = false;
};

}  // namespace zorbel
