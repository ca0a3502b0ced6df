#pragma once
// Sound and haptic moments of the board. The ball views call these; whoever
// owns sound and vibration fills them in (an empty function is silent).
// Owned by the puzzle scene's root; lives as long as the scene.
#include <functional>

namespace zorbel {

struct BoardFeedback {
  // A ball turned dark (it joined the chain or was chosen for an item).
  std::function<void()> ballDarkened;
  // A ball rose by a merge step or an item, to this level.
  std::function<void(int level)> ballLevelUp;
  // A merge finish animation ended.
  std::function<void()> mergeFinished;
  // A ball was removed from the board.
  std::function<void()> ballRemoved;

  static void Fire(const std::function<void()>& moment) {
    if (moment) moment();
  }
  static void Fire(const std::function<void(int)>& moment, int value) {
    if (moment) moment(value);
  }
};

}  // namespace zorbel
