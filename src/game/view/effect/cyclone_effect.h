#pragma once
// The fan's cyclone: every time its object is shown, the propeller turns
// 1080 degrees about its local Y axis in 2 s. Showing is noticed in the
// first frame the object runs again after it was hidden (or never ran).
#include <cstdint>

#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class CycloneEffect : public kit::Component {
 public:
  static constexpr float kTurnDegrees = 1080.0f;
  static constexpr float kTurnSeconds = 2.0f;

  explicit CycloneEffect(kit::GameObject* propeller) : _propeller(propeller) {}
  void Update(float) override;
  // Starts a turn from the propeller's present angle.
  void OnEnable();
  float Angle() const { return _angle; }

 private:
  kit::GameObject* _propeller;
  float _angle = 0;
  std::uint64_t _lastFrame = 0;
  bool _ran = false;
};

}  // namespace zorbel
