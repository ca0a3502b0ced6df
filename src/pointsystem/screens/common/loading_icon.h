#pragma once
// The turning icon of the loading screen: one full turn about the screen's
// normal per second of frame time while playing; stopped, it keeps its angle.
#include "kit/scene/component.h"

namespace zorbel::screens {

class LoadingIcon : public kit::Component {
 public:
  static constexpr float kDegreesPerSecond = 360.0f;
  void Play() { _isPlaying = true; }
  void Stop() { _isPlaying = false; }
  bool IsPlaying() const { return _isPlaying; }
  void Update(float deltaSeconds) override;
  // The angle turned so far, in degrees, within [0, 360).
  float AngleDegrees() const { return _angle; }

 private:
  bool _isPlaying = false;
  float _angle = 0;
};

}  // namespace zorbel::screens
