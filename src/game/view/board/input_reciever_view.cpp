/*
 * Routes the pointer to one of two presenters. Start subscribes to phase changes,
 * SwitchInputPresenter turns a phase into _usingPresenter, and Update sends that presenter the
 * presses, with BallAt naming the ball under the pointer.
 */
#include "game/view/board/input_reciever_view.h"

#include "game/model/tag_layer_const.h"
#include "game/view/board/ball_view.h"
#include "kit/app/engine.h"
#include "kit/scene/game_object.h"

namespace zorbel {

TouchSource TouchSource::FromEngine() {
  TouchSource s;
  kit::Engine* engine = kit::Engine::Current();
  // Without an engine the pointer stays null, and Update then returns at once.
  if (!engine) return s;
  s.pointer = &engine->GetPointer();
  s.ui = &engine->Ui();
  s.viewport = [engine] { return engine->GetWindow().Size(); };
  return s;
}

void InputRecieverView::Start() {
  _subscription =
      _phaseManager.ObservableChangedPhase().Subscribe([this](const InputPhase& p) { SwitchInputPresenter(p); });
  // A new board takes chains at once, though the stored phase stays Disabled
  // until the first item finishes.
  SwitchInputPresenter(InputPhase::Playing);
}

void InputRecieverView::SwitchInputPresenter(InputPhase phase) {
  switch (phase) {
    case InputPhase::Playing:
      _usingPresenter = &_ballConnectPresenter;
      break;
    case InputPhase::UseHammer:
    case InputPhase::UseHeart:
    case InputPhase::UseChange:
      _usingPresenter = &_itemInputPresenter;
      break;
    case InputPhase::Disabled:
      // Null is the off state: Update tests for it before each call.
      _usingPresenter = nullptr;
      break;
  }
}

void InputRecieverView::Update(float) {
  const kit::Pointer* pointer = _source.pointer;
  if (!pointer || !_usingPresenter) return;
  if (_source.ui && _source.ui->IsPointerOverUi()) return;
  // The presenter may change under a call (an item's end); each call asks anew.
  if (pointer->WentDown()) _usingPresenter->OnTapStart(BallAt(pointer->Position()));
  // A press that starts and ends within one frame still arrives in order, start before end, and
  // each call casts its own ray.
  if (pointer->IsHeld() && _usingPresenter) _usingPresenter->OnTapping(BallAt(pointer->Position()));
  if (pointer->WentUp() && _usingPresenter) _usingPresenter->OnTapEnd(BallAt(pointer->Position()));
}

std::string InputRecieverView::BallAt(kit::Vec2 pixel) const {
  if (!_source.viewport) return {};
  kit::Ray ray = gameCamera.camera.ScreenRay(pixel, _source.viewport());
  auto hit = _physics.RayCast(ray);
  // A hit on anything but a ball, such as a wall, gives the empty identifier, which is still
  // passed on to the presenter.
  if (!hit || !hit->object || hit->object->Tag() != TagLayerConst::TAG_BALL) return {};
  const BallView* view = hit->object->GetComponent<BallView>();
  // A ball marked as removed may still be hit by the ray, so the flag is checked as well.
  if (!view || view->IsRemoved()) return {};
  return view->Uuid();
}

}  // namespace zorbel
