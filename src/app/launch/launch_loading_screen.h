#pragma once
// The launch's progress gauge. It keeps itself across the change to "Load"
// and fills from its value to full in 5 s; once the wait for the remote
// configuration has ended it moves into the scene active then (so it goes
// when that scene is replaced) and fills the rest in 0.3 s.
#include <functional>

#include "kit/scene/component.h"

namespace kit {
class UiImage;
}

namespace zorbel {

class LaunchLoadingScreen : public kit::Component {
 public:
  static constexpr double kFillSeconds = 5.0;
  static constexpr double kFinishSeconds = 0.3;

  // `configHasLoaded` answers whether the remote configuration's wait ended.
  LaunchLoadingScreen(kit::UiImage& gauge, std::function<bool()> configHasLoaded)
      : gage(gauge), _configHasLoaded(std::move(configHasLoaded)) {}

  void Awake() override;
  void Update(float) override;
  float Value() const;

  // The gauge of the run, or null once it has gone.
  static LaunchLoadingScreen* Find();

  kit::UiImage& gage;

 private:
  std::function<bool()> _configHasLoaded;
  bool _finishing = false;
  double _rate = 0;  // per real second
};

}  // namespace zorbel
