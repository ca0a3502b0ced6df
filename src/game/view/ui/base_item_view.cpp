/*
 * Passes on only the show-effect events of the view's own type and pops the icon at the first ball
 * listed. The subscription calls ShowEffect virtually, so a subclass can replace the effect and
 * keep the filter.
 */
#include "game/view/ui/base_item_view.h"

#include "game/view/ui/item_icon_effect.h"
#include "kit/scene/game_object.h"

namespace zorbel {

void BaseItemView::Start() {
  _subscription = _deps.items.ObservableShowEffect().Subscribe([this](const ItemEffect& effect) {
    if (effect.Type == type) ShowEffect(effect);
  });
}

bool BaseItemView::FrontOfBall(const std::string& uuid, kit::Vec3& out) const {
  IBallView* view = _deps.balls.GetView(uuid);
  if (!view || !view->BallObject()) return false;
  out = view->BallObject()->transform.localPosition;
  out.z -= kFrontOffset;
  return true;
}

void BaseItemView::ShowEffect(const ItemEffect& effect) {
  if (effect.Uuids.empty()) return;
  kit::Vec3 at;
  // A ball without a view or object gets neither icon nor haptic.
  if (!FrontOfBall(effect.Uuids.front(), at)) return;
  ItemIconEffect::Create(_deps.effectParent, type, at, _deps.config.ItemIconEffectTime);
  Impact(ImpactFeedback::Light);
}

}  // namespace zorbel
