#pragma once
#include <string>

#include "game/model/ball/ball_transform.h"

namespace zorbel {

// One chain ball. `AdvanceLevel`: the level a merge would produce if the
// chain ended here. `BallTransform` is filled by the connect presenter just
// before a chain is published and empty otherwise.
struct BallConnectMessage {
  std::string Uuid;
  int AdvanceLevel = 0;
  zorbel::BallTransform BallTransform;
};

}  // namespace zorbel
