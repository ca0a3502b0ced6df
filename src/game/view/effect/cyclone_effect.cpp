#include "game/view/effect/cyclone_effect.h"

#include <cmath>

#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"

namespace zorbel {

void CycloneEffect::Update(float) {
  std::uint64_t frame = kit::Clock::Main().FrameCount();
  // Not run in the frame before: the object was hidden, or this is the first frame.
  if (!_ran || frame > _lastFrame + 1) OnEnable();
  _ran = true;
  _lastFrame = frame;
}

void CycloneEffect::OnEnable() {
  if (!_propeller) return;
  kit::TweenManager::Main().KillTarget(this);
  const float from = std::fmod(_angle, 360.0f);
  kit::GameObject* propeller = _propeller;
  kit::TweenManager::Main()
      .Create(
          this, kTurnSeconds, [] {},
          [this, propeller, from](float p) {
            _angle = from + kTurnDegrees * p;
            propeller->transform.localRotation = kit::Quat::FromEuler({0, _angle, 0});
          })
      .SetEase(kit::Ease::OutQuad)
      .SetUnscaled();
}

}  // namespace zorbel
