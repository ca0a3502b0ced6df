/*
 * Slides the item window into view when an item time starts and away when it finishes. Awake
 * records the resting place before it moves the window, so both slides aim at places worked out
 * from that one value.
 */
#include "game/view/ui/item_window_view.h"

#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"

namespace zorbel {
namespace {

// Null entries are skipped, and a type beyond the list's end leaves every entry hidden.
void ActivateOnly(const std::vector<kit::GameObject*>& list, ItemType type) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]) list[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
  }
}

}  // namespace

void ItemWindowView::Awake() {
  _shownPosition = gameObject().Rect().anchoredPosition;
  gameObject().Rect().anchoredPosition = HiddenPosition();
}

void ItemWindowView::Start() {
  _subscriptions += _presenter.ObservableStartItemTime().Subscribe([this](const ItemType& t) { OnStart(t); });
  _subscriptions += _presenter.ObservableFinishedItemTime().Subscribe([this](const ItemType&) { OnFinish(); });
}

void ItemWindowView::OnStart(ItemType type) {
  ActivateOnly(icons, type);
  ActivateOnly(names, type);
  ActivateOnly(descriptions, type);
  // A slide still running would pull the same position the other way, so it is stopped first.
  kit::TweenManager::Main().KillTarget(&gameObject());
  kit::DoAnchorPos(gameObject(), _shownPosition, kSlideSeconds).SetEase(kit::Ease::OutQuad).SetUnscaled();
}

void ItemWindowView::OnFinish() {
  kit::TweenManager::Main().KillTarget(&gameObject());
  kit::DoAnchorPos(gameObject(), HiddenPosition(), kSlideSeconds).SetEase(kit::Ease::InQuad).SetUnscaled();
}

}  // namespace zorbel
