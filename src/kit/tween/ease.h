#pragma once
// Easing curves: map progress t in [0,1] to eased progress (back eases
// overshoot outside [0,1]).
namespace kit {

enum class Ease { Linear, InSine, OutSine, InOutSine, InBack, OutBack, InQuad, OutQuad, InOutQuad, OutCubic };

float Evaluate(Ease ease, float t);

}  // namespace kit
