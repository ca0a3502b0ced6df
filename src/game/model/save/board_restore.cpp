/*
 * Picks the stored balls to put back, in stored order, and counts the rest.
 */
#include "game/model/save/board_restore.h"

#include <algorithm>

namespace zorbel {

BoardRestore::Result BoardRestore::Select(const std::vector<BallSaveData>& stored, const GameConfig& config) {
  Result result;
  // A negative limit becomes 0 first; cast directly, it would turn into a huge room.
  const std::size_t room = static_cast<std::size_t>(std::max(0, config.NumberOfBallsOnStage));
  const int highest = HighestLevel(config);
  for (const BallSaveData& ball : stored) {
    if (result.balls.size() < room && ball.Level >= 0 && ball.Level <= highest) {
      result.balls.push_back(ball);
    } else {
      ++result.leftOut;
    }
  }
  return result;
}

}  // namespace zorbel
