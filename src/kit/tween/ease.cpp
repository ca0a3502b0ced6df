/*
 * Turns progress into eased progress with one formula per curve, after pinning both ends to
 * exactly 0 and 1.
 */
#include "kit/tween/ease.h"

#include <cmath>

namespace kit {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // the customary overshoot of back eases (about 10 %)
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      // Here u runs from -1 to 0. At t = 0.5, u = -0.5 gives 1 - 0.338 + 0.425, about 1.088: past
      // the end value before settling back to 1.
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
  }
  return t;
}

}  // namespace kit
