#include "ui/dialog_step_aside.h"

#include "kit/scene/game_object.h"
#include "kit/app/engine.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_element.h"
#include "kit/ui/ui_system.h"
#include "ui/layers.h"

namespace zorbel::ui {

bool DialogStepAside::DialogUp() {
  kit::Engine* engine = kit::Engine::Current();
  if (!engine) return false;
  // A dialog's shade takes every touch: what a tap in the middle of the
  // window reaches tells whether one is up.
  const kit::Vec2 window = engine->GetWindow().Size();
  kit::GameObject* hit = engine->Ui().HitTest({window.x / 2, window.y / 2});
  if (!hit) return false;
  while (hit->Parent()) hit = hit->Parent();
  const auto* canvas = hit->GetComponent<kit::Canvas>();
  return canvas && LayerOf(canvas->sortingOrder) == Layer::SystemDialogs;
}

void DialogStepAside::Awake() {
  _group = gameObject().GetComponent<kit::CanvasGroup>();
  if (!_group) _group = gameObject().AddComponent<kit::CanvasGroup>();
}

void DialogStepAside::Update(float) { _group->alpha = DialogUp() ? 0.0f : 1.0f; }

}  // namespace zorbel::ui
