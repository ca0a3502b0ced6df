#include "game/view/autoplay.h"

#include <algorithm>

#include "game/view/board/ball_view.h"
#include "kit/app/engine.h"
#include "kit/ui/button.h"

namespace zorbel {
namespace {

// Depth-first search of legal chains from `path`'s end; keeps the best.
struct ChainSearch {
  ChainSearch(const std::vector<Autoplay::Ball>& b, int max)
      : balls(b), near(b.size()), maxLength(max), used(b.size()) {}
  const std::vector<Autoplay::Ball>& balls;
  std::vector<std::vector<int>> near;
  int maxLength;
  int budget = 20000;  // expansions: the search stays cheap on any board
  std::vector<int> best;
  std::vector<char> used;

  bool Fits(const std::vector<int>& path, int next) const {
    // Compared without subtracting: any two ints may meet here.
    int from = balls[path.back()].level, to = balls[next].level;
    return to == from || (to > from && to - 1 == from && path.size() >= 2);
  }
  bool Better(const std::vector<int>& path) const {
    if (path.size() != best.size()) return path.size() > best.size();
    return balls[path.back()].level > balls[best.back()].level;
  }
  void Extend(std::vector<int>& path) {
    if (--budget < 0) return;
    if (path.size() >= 2 && Better(path)) best = path;
    if (static_cast<int>(path.size()) >= maxLength) return;
    for (int next : near[path.back()]) {
      if (used[next] || !Fits(path, next)) continue;
      used[next] = 1;
      path.push_back(next);
      Extend(path);
      path.pop_back();
      used[next] = 0;
    }
  }
};

}  // namespace

std::vector<int> Autoplay::FindChain(const std::vector<Ball>& balls, float reach, int maxLength) {
  ChainSearch search(balls, maxLength);
  for (std::size_t i = 0; i < balls.size(); ++i)
    for (std::size_t j = 0; j < balls.size(); ++j)
      if (i != j && (balls[i].position - balls[j].position).Length() < reach) search.near[i].push_back(int(j));
  for (std::size_t i = 0; i < balls.size() && search.budget > 0; ++i) {
    std::vector<int> path{static_cast<int>(i)};
    search.used[i] = 1;
    search.Extend(path);
    search.used[i] = 0;
  }
  return search.best;
}

void Autoplay::Start() {
  _subscriptions +=
      _installer.GetBallConnectPresenter().ObservableMergeFinish().Subscribe([this](const kit::Unit&) { ++_merges; });
}

void Autoplay::Update(float) {
  if (!kit::Engine::Current()) return;
  if (!_chain.empty()) {
    Drive();
    return;
  }
  if (ClosePopup()) return;
  if (!BoardIsStill()) return;
  BeginChain();
}

// Taps the close button of the topmost popup, once: while its popup hides,
// the button stays listed and the board waits. True while a popup is up.
bool Autoplay::ClosePopup() {
  kit::Engine& engine = *kit::Engine::Current();
  std::vector<kit::UiNodeInfo> nodes = engine.Ui().InteractiveNodes();
  // Draw order: the last close button is on the topmost popup. Popups can
  // stack (a level raise and a big ball from one merge), so a button is only
  // tapped where nothing covers it.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->name.ends_with("CloseButton")) continue;
    kit::Vec2 c = it->rect.Center();
    kit::Button* top = engine.Ui().ButtonAt(c);
    if (!top || top->gameObject().Name() != it->name) continue;
    _stillFrames = 0;
    if (it->name == _closing && ++_closingFrames < kCloseRetryFrames) return true;
    engine.GetPointer().Inject(kit::PointerAction::Down, c);
    engine.GetPointer().Inject(kit::PointerAction::Up, c);
    _closing = it->name;
    _closingFrames = 0;
    ++_popupsClosed;
    return true;
  }
  _closing.clear();
  return false;
}

bool Autoplay::BoardIsStill() {
  bool busy = _installer.GetBallMergeModel().IsMerging() || _installer.GetItemPresenter().HasCurrentItem();
  const auto& views = _installer.GetBallViewProvider().BallViewDict();
  // A refill adds a ball every few frames: wait until the count holds.
  bool counting = views.size() != _lastCount;
  _lastCount = views.size();
  bool moving = false;
  for (const auto& [uuid, view] : views) {
    auto* ball = dynamic_cast<BallView*>(view);
    if (ball && ball->Velocity().Length() > kStillSpeed) moving = true;
  }
  _stillFrames = (busy || moving || counting) ? 0 : _stillFrames + 1;
  return _stillFrames >= kStillFrames;
}

std::vector<Autoplay::Ball> Autoplay::Snapshot() const {
  std::vector<Ball> balls;
  for (const auto& [uuid, view] : _installer.GetBallViewProvider().BallViewDict()) {
    auto model = _installer.GetBallModelProvider().Find(uuid);
    if (model) balls.push_back({uuid, model->Level(), view->BallObject()->WorldPosition()});
  }
  return balls;
}

void Autoplay::BeginChain() {
  _stillFrames = 0;
  std::vector<Ball> balls = Snapshot();
  std::vector<int> chain = FindChain(balls, _installer.GetGameConfig().ConnectableDistance, kMaxChain);
  if (chain.empty()) {
    ++_fanBlows;
    _installer.GetItemPresenter().Use(ItemType::Fan);
    return;
  }
  // A popup still opening covers the board before its close button shows.
  kit::UiSystem& ui = kit::Engine::Current()->Ui();
  for (int i : chain) {
    _chain.push_back(balls[static_cast<std::size_t>(i)].uuid);
    if (ui.HitTest(ScreenOf(_chain.back()))) {
      _chain.clear();
      return;
    }
  }
  _next = 0;
  _released = false;
  ++_chainsDrawn;
  Drive();
}

// One pointer event per frame: press, moves, release.
void Autoplay::Drive() {
  kit::Pointer& pointer = kit::Engine::Current()->GetPointer();
  if (_released) {
    _chain.clear();
    return;
  }
  if (_next < _chain.size()) {
    kit::PointerAction action = _next == 0 ? kit::PointerAction::Down : kit::PointerAction::Move;
    pointer.Inject(action, ScreenOf(_chain[_next]));
    ++_next;
    return;
  }
  pointer.Inject(kit::PointerAction::Up, ScreenOf(_chain.back()));
  _released = true;
}

kit::Vec2 Autoplay::ScreenOf(const std::string& uuid) const {
  IBallView* view = _installer.GetBallViewProvider().GetView(uuid);
  if (!view) return {};
  return _camera.camera.WorldToScreen(view->BallObject()->WorldPosition(), _viewport());
}

}  // namespace zorbel
