/*
 * Decides each frame whether the finger is shown and where its targets sit. Update first lets
 * Follow keep the remembered pair, and only when that fails has PickPair search the board for
 * another. The pair is kept as uuids and looked up again on each use, so a ball that has gone
 * makes the lookup fail. The subscriptions made in Start set the flags that Update reads.
 */
#include "game/view/ui/tutorial_guide.h"

#include <vector>

#include "game/view/autoplay.h"
#include "game/view/ui/level_rule_lesson.h"
#include "game/view/ui/tips_view.h"
#include "kit/scene/game_object.h"
#include "kit/time/clock.h"
#include "kit/ui/canvas.h"

namespace zorbel {

void TutorialGuide::Start() {
  if (_tips) _tips->SetActive(false);
  // Returning before the subscriptions are made means onFirstChain is not called for these
  // players.
  if (_deps.score.Value() > 0 || LevelRuleLesson::TutorialDone()) {
    Finish();
    return;
  }
  _startedAt = kit::Clock::Main().RealTime();
  // A chain merged (or being merged): the player knows how.
  _subscriptions += _deps.connect.ObservableMergeStart().Subscribe([this](const kit::Unit&) {
    // Later chains, and chains begun after Skip, stop here and so do not set the flag that leads
    // to onFirstChain.
    if (_done) return;
    Finish();
    _firstChainMerging = true;
  });
  // The next step once that chain has landed.
  _subscriptions += _deps.connect.ObservableMergeFinish().Subscribe([this](const kit::Unit&) {
    if (!_firstChainMerging) return;
    _firstChainMerging = false;
    if (onFirstChain) onFirstChain();
  });
  if (_deps.items) {
    _subscriptions += _deps.items->ObservableStartItemTime().Subscribe([this](const ItemType&) { _itemTime = true; });
    _subscriptions +=
        _deps.items->ObservableFinishedItemTime().Subscribe([this](const ItemType&) { _itemTime = false; });
  }
}

void TutorialGuide::Update(float) {
  if (_done || kit::Clock::Main().RealTime() - _startedAt < kSettleSeconds) return;
  bool shown = !_itemTime && (Follow() || PickPair());
  // Acts only when visibility changes; a Restart on each frame would keep throwing the finger back
  // to its start.
  if (!_tips || _tips->ActiveSelf() == shown) return;
  _tips->SetActive(shown);
  // The finger starts on the pair, not where it was when hidden.
  if (auto* view = shown ? _tips->GetComponent<TipsView>() : nullptr) view->Restart();
}

bool TutorialGuide::PickPair() {
  std::vector<Autoplay::Ball> balls;
  for (const auto& [uuid, view] : _deps.views.BallViewDict()) {
    if (!view || !view->BallObject()) continue;
    if (auto model = _deps.models.Find(uuid))
      balls.push_back({uuid, model->Level(), view->BallObject()->WorldPosition()});
  }
  std::vector<int> pair = Autoplay::FindChain(balls, _deps.config.ConnectableDistance, 2);
  if (pair.size() < 2) {
    // With empty uuids the next Follow fails at its first check, and Update searches again.
    _ballA.clear();
    _ballB.clear();
    return false;
  }
  _ballA = balls[static_cast<std::size_t>(pair[0])].uuid;
  _ballB = balls[static_cast<std::size_t>(pair[1])].uuid;
  return Follow();
}

// Puts the targets on the chosen balls; false when one of them is gone.
bool TutorialGuide::Follow() {
  if (_ballA.empty()) return false;
  IBallView* a = _deps.views.GetView(_ballA);
  IBallView* b = _deps.views.GetView(_ballB);
  if (!a || !b || !a->BallObject() || !b->BallObject()) return false;
  kit::Vec2 viewport = _deps.viewport ? _deps.viewport() : kit::Vec2{540, 960};
  if (viewport.x <= 0) return false;
  // Turns window pixels into canvas units, then measures from the column's corner: at a scale of
  // 0.5, pixel 270 becomes 540, less column.x.
  const float canvasPerPixel = 1.0f / kit::Canvas::Scale(viewport);
  const kit::Rect column = kit::Canvas::RootRect(viewport);
  auto place = [&](kit::GameObject* target, IBallView* ball) {
    if (!target) return;
    kit::Vec2 px = _deps.camera.camera.WorldToScreen(ball->BallObject()->WorldPosition(), viewport);
    target->Rect().anchoredPosition = {px.x * canvasPerPixel - column.x, px.y * canvasPerPixel - column.y};
  };
  place(_targetA, a);
  place(_targetB, b);
  return true;
}

// Storing the key makes a later Start finish at once.
void TutorialGuide::Skip() {
  Finish();
  LevelRuleLesson::StoreDone();
}

void TutorialGuide::Finish() {
  _done = true;
  if (_tips) _tips->SetActive(false);
}

}  // namespace zorbel
