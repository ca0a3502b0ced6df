/*
 * Shows an item's icon in the world for a moment and then removes it. Play puts a halo sphere and
 * a world image on one object and starts two tweens: one scales the object, the other runs
 * _opacity down to zero. Update carries _opacity over to both renderers, and the end of the fade
 * destroys the object, whose OnDestroy gives the icon's texture back.
 */
#include "game/view/ui/item_icon_effect.h"

#include <algorithm>
#include <cmath>

#include "game/view/ui/hud_icon_art.h"
#include "game/view/popup/item_icon.h"
#include "kit/app/engine.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_image.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/tweens.h"

namespace zorbel {
namespace {

constexpr float kHaloRadius = 0.7f;
constexpr float kHaloAlpha = 0.55f;
constexpr float kIconSize = 120.0f;  // canvas units at full size
// Painted this much larger than drawn: the pop overshoots before it settles.
constexpr float kOvershoot = 1.15f;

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
  // A second Play on the same object reuses the renderers it already has.
  if (!_halo) _halo = obj.AddComponent<kit::SphereRenderer>();
  if (!_icon) _icon = obj.AddComponent<kit::WorldImage>();
  _halo->radius = kHaloRadius;
  _halo->color = icon.color;
  _icon->size = kIconSize;
  PaintIcon(type);

  obj.transform.localScale = {0, 0, 0};
  _opacity = 1.0f;
  kit::DoScale(obj, 1.0f, seconds).SetEase(kit::Ease::OutBack).SetUnscaled();
  // With seconds = 1 the icon stays opaque for 0.5 s and fades over the next 0.5 s, so growth and
  // fade end together.
  kit::DoFade(&obj, _opacity, 0.0f, seconds / 2)
      .SetDelay(seconds / 2)
      .SetEase(kit::Ease::Linear)
      .SetUnscaled()
      .OnComplete([&obj] { kit::SceneManager::Main().Destroy(&obj); });
}

void ItemIconEffect::Update(float) {
  if (_halo) _halo->alpha = kHaloAlpha * _opacity;
  if (_icon) _icon->tint.a = _opacity;
}

void ItemIconEffect::PaintIcon(ItemType type) {
  // The old texture goes first, since the handle to it is overwritten below.
  ReleaseIcon();
  kit::Engine* engine = kit::Engine::Current();
  if (!engine) return;
  float pixels = kIconSize * kOvershoot * engine->Ui().CanvasScale();
  // At canvas scale 2 this is 120 * 1.15 * 2 = 276 pixels; the clamp keeps extreme scales between
  // 8 and 1024.
  ui::IconCanvas canvas(std::clamp(static_cast<int>(std::ceil(pixels)), 8, 1024));
  ItemIconPainter(type)(canvas);
  _renderer = &engine->GetRenderer();
  _icon->texture = _renderer->CreateTexture(canvas.Pixels(), canvas.Pixels(), canvas.Rgba());
}

void ItemIconEffect::ReleaseIcon() {
  kit::Engine* engine = kit::Engine::Current();
  // Only the renderer still running takes its texture back.
  if (_icon && _icon->texture != kit::kNoTexture && engine && &engine->GetRenderer() == _renderer)
    _renderer->DestroyTexture(_icon->texture);
  // Clearing the handle makes a repeated release do nothing.
  if (_icon) _icon->texture = kit::kNoTexture;
  _renderer = nullptr;
}

void ItemIconEffect::OnDestroy() { ReleaseIcon(); }

}  // namespace zorbel
