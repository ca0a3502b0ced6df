#pragma once
// Which balls of a stored board come back: at most the balls the board holds
// (NumberOfBallsOnStage, the first in stored order), each with a level the
// game can have made. A merge stops at BallLevelLimit and a heart raises a
// ball past it one level a use, so levels from 0 to BallLevelLimit +
// kLevelsPastLimit are kept as they are; anything else (a negative level,
// 10,000) is left out rather than turned into some other ball.
#include <cstddef>
#include <vector>

#include "game/model/save/ball_save_data.h"
#include "game/model/game_config.h"

namespace zorbel {

class BoardRestore {
 public:
  static constexpr int kLevelsPastLimit = 50;

  struct Result {
    std::vector<BallSaveData> balls;  // to be created, in stored order
    std::size_t leftOut = 0;          // stored balls not restored
  };

  static Result Select(const std::vector<BallSaveData>& stored, const GameConfig& config);
  static int HighestLevel(const GameConfig& config) { return config.BallLevelLimit + kLevelsPastLimit; }
};

}  // namespace zorbel
