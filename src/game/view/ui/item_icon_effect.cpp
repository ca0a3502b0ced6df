#include "game/view/ui/item_icon_effect.h"

#include "game/view/ui/item_icon.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/tween/tweens.h"

namespace zorbel {
namespace {

constexpr float kHaloRadius = 0.7f;
constexpr float kHaloAlpha = 0.55f;
constexpr float kGlyphSize = 90.0f;

}  // namespace

ItemIconEffect* ItemIconEffect::Create(kit::GameObject& parent, ItemType type, kit::Vec3 position, float seconds) {
  kit::GameObject* obj = parent.CreateChild("ItemIconEffect");
  obj->transform.localPosition = position;
  auto* effect = obj->AddComponent<ItemIconEffect>();
  effect->Play(type, seconds);
  return effect;
}

void ItemIconEffect::Play(ItemType type, float seconds) {
  const ItemIcon& icon = ItemIconOf(type);
  kit::GameObject& obj = gameObject();
  if (!_halo) _halo = obj.AddComponent<kit::SphereRenderer>();
  if (!_label) _label = obj.AddComponent<kit::WorldLabel>();
  _halo->radius = kHaloRadius;
  _halo->color = icon.color;
  _label->text = icon.glyph;
  _label->style.pixel_size = kGlyphSize;
  _label->style.weight = kit::FontWeight::Bold;
  _label->style.h_align = kit::HAlign::Center;
  _label->style.v_align = kit::VAlign::Middle;
  _label->style.color = kit::Color{1, 1, 1, 1};

  obj.transform.localScale = {0, 0, 0};
  _opacity = 1.0f;
  kit::DoScale(obj, 1.0f, seconds).SetEase(kit::Ease::OutBack).SetUnscaled();
  kit::DoFade(&obj, _opacity, 0.0f, seconds / 2)
      .SetDelay(seconds / 2)
      .SetEase(kit::Ease::Linear)
      .SetUnscaled()
      .OnComplete([&obj] { kit::SceneManager::Main().Destroy(&obj); });
}

void ItemIconEffect::Update(float) {
  if (_halo) _halo->alpha = kHaloAlpha * _opacity;
  if (_label) _label->style.color.a = _opacity;
}

}  // namespace zorbel
