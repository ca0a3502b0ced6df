#pragma once
// Lays its object's depth (transform.localPosition.z, which the change
// item's picture animates) across an interface picture: the object's rect
// sits `unitsPerDepth` canvas units to the right per unit of depth, and
// bowed by `arc` units (up when negative) while it is away from the ends,
// so that two balls trading places pass each other rather than through.
#include <algorithm>
#include <cmath>

#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class DepthAcross : public kit::Component {
 public:
  DepthAcross(float unitsPerDepth, float ends, float arc) : _unitsPerDepth(unitsPerDepth), _ends(ends), _arc(arc) {}
  void Update(float) override { Refresh(); }
  void Refresh() {
    const float z = gameObject().transform.localPosition.z;
    const float away = 1.0f - std::min(1.0f, std::abs(z) / _ends);
    gameObject().Rect().anchoredPosition = {z * _unitsPerDepth, _arc * away};
  }

 private:
  float _unitsPerDepth, _ends, _arc;
};

}  // namespace zorbel
