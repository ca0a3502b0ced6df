#include "game/view/ui/item_count_view.h"

#include <string>

#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/tweens.h"
#include "kit/tween/tween_manager.h"
#include "kit/ui/ui_text.h"
#include "ui/base_popup_view.h"
#include "ui/disabled_style.h"
#include "ui/ui_builder.h"

namespace zorbel {

void ItemCountView::Start() {
  Show(_presenter.GetItemCount(type));
  _subscription = _presenter.ObservableChangedItemCount().Subscribe([this](const ItemCountChange& change) {
    if (change.Type == type) Show(change.Count);
  });
}

void ItemCountView::Show(int count) {
  if (_shown >= 0 && count > _shown) _pendingGain += count - _shown;
  _shown = count;
  _text.text = std::to_string(count);
  if (_itemButton) ui::ApplyDisabledStyle(*_itemButton, count <= 0);
}

// The shop or the big-ball popup (and the video over it) is still up when
// the reward lands: the player sees it arrive once they are gone.
void ItemCountView::Update(float) {
  if (_pendingGain <= 0 || !BasePopupView::ShownPopupNames().empty()) return;
  Celebrate(_pendingGain);
  _pendingGain = 0;
}

void ItemCountView::Celebrate(int added) {
  if (!_itemButton) return;
  // Real time: the reward lands while a video has stopped game time.
  kit::TweenManager::Main().KillTarget(_itemButton);
  _itemButton->transform.localScale = {1, 1, 1};
  kit::DoScale(*_itemButton, 1.22f, 0.16).SetEase(kit::Ease::OutSine).SetLoops(2, kit::LoopType::Yoyo).SetUnscaled();
  // Beside the button, not in it: the button's own text stays its name.
  kit::GameObject* bar = _itemButton->Parent();
  if (!bar) return;
  const kit::Vec2 at = _itemButton->Rect().anchoredPosition;
  kit::UiText* gain = ui::MakeText(*bar, "ItemGainText", kit::RectTransform::At({0.5f, 0.5f}, {at.x, at.y - 120}, {220, 80}),
                                   "+" + std::to_string(added), 60, kit::Color::FromHex(0xFFE27A), true);
  gain->raycastTarget = false;
  kit::GameObject* obj = &gain->gameObject();
  kit::DoAnchorPos(*obj, {at.x, at.y - 220}, 0.9).SetEase(kit::Ease::OutSine).SetUnscaled();
  kit::DoFade(gain, gain->alpha, 0.0f, 0.5).SetDelay(0.5).SetUnscaled().OnComplete(
      [obj] { kit::SceneManager::Main().Destroy(obj); });
}

}  // namespace zorbel
