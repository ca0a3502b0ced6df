#include "game/view/ui/score_view.h"

#include <string>

#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void ScoreView::Start() {
  _subscription = _score.ObservableChangedScore().Subscribe([this](const int& value) { Show(value); });
}

void ScoreView::Show(int value) {
  _text.text = std::to_string(value);
  // The value notified on subscription is the score already there: no pulse for it.
  if (_first) {
    _first = false;
    return;
  }
  kit::GameObject& obj = _text.gameObject();
  kit::TweenManager::Main().KillTarget(&obj);
  obj.transform.localScale = {1, 1, 1};
  kit::DoScale(obj, kPulseScale, kPulseSeconds)
      .SetEase(kit::Ease::OutQuad)
      .SetLoops(2, kit::LoopType::Yoyo)
      .SetUnscaled();
}

}  // namespace zorbel
