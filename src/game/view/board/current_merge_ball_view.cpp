/*
 * Shows the level a chain would merge into as a ball floating near the chain's last ball. Each
 * published chain sets the text, colours and mark, while the per-frame update only moves the
 * preview after that ball. Scale is the single visibility state: zero means hidden, and showing
 * restores the scale saved at start.
 */
#include "game/view/board/current_merge_ball_view.h"

#include "game/view/board/ball_mark_panels.h"
#include "game/view/board/ball_view.h"
#include <algorithm>

#include "kit/scene/game_object.h"

namespace zorbel {

void CurrentMergeBallView::Awake() {
  _sphere = gameObject().GetComponent<kit::SphereRenderer>();
  levelText = gameObject().GetComponent<kit::WorldLabel>();
  _marks = gameObject().GetComponent<kit::WorldPanels>();
}

void CurrentMergeBallView::Start() {
  // The authored scale has to be read before it is zeroed, and before subscribing, because a
  // published chain restores it.
  _defaultLocalScale = gameObject().transform.localScale;
  gameObject().transform.localScale = {0, 0, 0};
  _subscription = _presenter.ObservableConnected().Subscribe([this](const BallConnectList& l) { OnConnected(l); });
}

bool CurrentMergeBallView::IsShown() const { return gameObject().transform.localScale.x > 0; }

kit::Vec3 CurrentMergeBallView::PlaceAbove(kit::Vec3 last) const {
  const float r = _layout.ballRadius;
  float x = std::clamp(last.x, _layout.Left() + r, _layout.Right() - r);
  // Below the lid; a chain ending in the top row shows it beside the ball instead.
  float y = last.y + kLift;
  // With lidY 5 and ballRadius 0.5, a ball at y 4 would put the preview at 5.15, above the limit
  // of 4.5. It then stays at y 4 and moves 1.15 sideways, towards x = 0.
  if (y > _layout.lidY - r) {
    y = std::min(last.y, _layout.lidY - r);
    x = last.x + (last.x > 0 ? -kLift : kLift);
  }
  return {x, y, kDepth};
}

void CurrentMergeBallView::Update(float) {
  if (!IsShown()) return;
  // If the last ball no longer resolves to an object, the preview keeps its present place.
  if (auto last = LiveObject(_last)) gameObject().transform.localPosition = PlaceAbove(last->WorldPosition());
}

void CurrentMergeBallView::OnConnected(const BallConnectList& list) {
  if (list.empty()) {
    gameObject().transform.localScale = {0, 0, 0};
    _last.reset();
    return;
  }
  _last = list.back().BallTransform;
  if (auto last = LiveObject(_last)) gameObject().transform.localPosition = PlaceAbove(last->WorldPosition());
  int level = list.back().AdvanceLevel;
  gameObject().transform.localScale = _defaultLocalScale;
  if (levelText) {
    levelText->text = BallView::LabelLines(_numbers.GetStr(level));
    // The size is fitted to the text already broken into lines, so the text must be set first.
    levelText->style.pixel_size = BallView::FitTextSize(levelText->text, _labelWidth);
    levelText->style.color = BallView::TextColorFor(_material.GetColor(level));
  }
  kit::Color color = _material.GetColor(level).WithAlpha(1.0f);
  if (_sphere) _sphere->color = color;
  if (_marks) {
    // Turns the label width back into the ball radius it was derived from.
    float radius = _labelWidth / BallView::kLabelWidthPerRadius;
    // Rebuilt from empty on each chain change, otherwise the shapes of earlier levels would pile
    // up.
    _marks->panels.clear();
    // Over the balls it floats on, the preview is a flat badge in the
    // level's colour with a white rim, drawn over the farther balls' numbers.
    if (!_sphere)
      _marks->panels.push_back(
          {{0, 0}, {2 * radius, 2 * radius}, radius, color, kit::Outline{kit::Color{1, 1, 1, 1}, radius * 0.14f}});
    for (const kit::WorldPanels::Panel& p : BallMarkPanels::For(_material.MarkOf(level), radius,
                                                                  BallView::TextColorFor(color)))
      _marks->panels.push_back(p);
  }
}

}  // namespace zorbel
