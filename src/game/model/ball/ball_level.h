#pragma once
// The persistent spawn range: which levels a new ball may have. The lowest
// spawn level lives in the key-value store under "BallLevel" and only grows.
// A stored value outside 0 .. BallLevelLimit - NumberOfLevelRange (so that
// no new ball is above the level limit) is read as the nearest end, and a
// raise stops at the top.
#include "game/model/game_config.h"
#include "game/model/i_random.h"
#include "kit/stream/subject.h"

namespace zorbel {

class BallLevel {
 public:
  static constexpr const char* kMinKey = "BallLevel";
  static constexpr const char* kRaisedUpCurLevelKey = "RaisedUpCurLevel";

  // Both references must outlive this object.
  BallLevel(const GameConfig& config, IRandom& random) : _config(config), _random(random) {}

  int Min() const;  // read from the store on every call, bounded as above
  int Max() const { return Min() + _config.NumberOfLevelRange; }
  // Uniform over [Min(), Max()], no weights.
  int GetRandom();
  // Raises the range by NumberOfRaiseLevel; `level` is the merged level that
  // caused it. Publishes the new minimum.
  void RaiseRange(int level);

  const kit::Observable<int>& OnChangedMinimum() const { return _changedMinimum; }

 private:
  const GameConfig& _config;
  IRandom& _random;
  int HighestMin() const;

  kit::Subject<int> _changedMinimum;
};

}  // namespace zorbel
