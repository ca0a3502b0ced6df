#pragma once
// A reference to a ball's scene object, used to measure chain distances and
// to draw the chain line. Empty (or expired) when there is no such ball.
#include <memory>

#include "kit/scene/game_object.h"

namespace zorbel {

using BallTransform = std::weak_ptr<kit::GameObject>;

// The live object behind `transform`, or null when it is empty or destroyed.
inline std::shared_ptr<kit::GameObject> LiveObject(const BallTransform& transform) {
  auto object = transform.lock();
  if (!object || object->IsDestroyed()) return nullptr;
  return object;
}

}  // namespace zorbel
