#pragma once
// The score: grows by the new level on every level-up shown on a ball.
// Kept in the key-value store under "GameScore"; stops at the largest int.
#include "kit/stream/reactive_property.h"

namespace zorbel {

class Score {
 public:
  static constexpr const char* kScoreKey = "GameScore";

  Score();
  void Add(int add);
  int Value() const { return _reactiveScore.Value(); }
  // Notifies the current value on subscription, then every change.
  const kit::Observable<int>& ObservableChangedScore() const { return _reactiveScore; }

 private:
  kit::ReactiveProperty<int> _reactiveScore;
};

}  // namespace zorbel
