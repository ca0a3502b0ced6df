#pragma once
// The tutorial finger: it slides from `targetA`'s anchored position to
// `targetB`'s in 0.7 s (linear) and, 0.5 s after arriving, starts again from
// `targetA`, for as long as the view exists. The targets may move meanwhile;
// each pass reads them afresh. All three objects outlive the view.
#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class TipsView : public kit::Component {
 public:
  static constexpr float kMoveSeconds = 0.7f;
  static constexpr float kPauseSeconds = 0.5f;

  TipsView(kit::GameObject* targetA_, kit::GameObject* targetB_, kit::GameObject* finger_)
      : targetA(targetA_), targetB(targetB_), finger(finger_) {}
  void Start() override;
  // Starts the pass again from `targetA` at once (the targets have just been
  // put on the balls: the finger does not show where it was before).
  void Restart();

  kit::GameObject* targetA;
  kit::GameObject* targetB;
  kit::GameObject* finger;

 private:
  kit::Routine Loop();
  kit::RoutineHandle _loop;
};

}  // namespace zorbel
