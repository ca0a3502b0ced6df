/*
 * Maps identifiers to borrowed view pointers, and hands out weak references for callers that may
 * outlast the ball.
 */
#include "game/model/ball/ball_view_provider.h"

#include <algorithm>

namespace zorbel {

void BallViewProvider::Register(const std::string& uuid, IBallView* view) {
  // The first view keeps its identifier: a second is dropped silently, and must be removed and
  // registered again to take over.
  if (!view || GetView(uuid)) return;
  _ballViewDict.emplace_back(uuid, view);
}

void BallViewProvider::Remove(const std::string& uuid) {
  auto it = std::find_if(_ballViewDict.begin(), _ballViewDict.end(), [&](const Entry& e) { return e.first == uuid; });
  if (it != _ballViewDict.end()) _ballViewDict.erase(it);
}

// The raw pointer is good only while the view stays registered, so look it up again rather than
// keep it.
IBallView* BallViewProvider::GetView(const std::string& uuid) const {
  for (const Entry& e : _ballViewDict) {
    if (e.first == uuid) return e.second;
  }
  return nullptr;
}

BallTransform BallViewProvider::GetBallTransform(const std::string& uuid) const {
  if (uuid.empty()) return {};
  IBallView* view = GetView(uuid);
  if (!view || !view->BallObject()) return {};
  // Scene objects are shared-owned; a weak reference notices their end.
  return view->BallObject()->weak_from_this();
}

}  // namespace zorbel
