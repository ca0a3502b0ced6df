#pragma once
// Shows the score, and pulses the text on every change: up to 1.5 times its
// size in 0.1 s and back (one loop there and one back). The score must
// outlive the view; the text belongs to the view's object or below it.
#include "game/model/score/score.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace kit {
class UiText;
}

namespace zorbel {

class ScoreView : public kit::Component {
 public:
  static constexpr float kPulseScale = 1.5f;
  static constexpr float kPulseSeconds = 0.1f;

  ScoreView(const Score& score, kit::UiText& text) : _score(score), _text(text) {}
  void Start() override;

 private:
  void Show(int value);

  const Score& _score;
  kit::UiText& _text;
  kit::Subscription _subscription;
  bool _first = true;
};

}  // namespace zorbel
