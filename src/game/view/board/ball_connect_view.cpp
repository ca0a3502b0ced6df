/*
 * Mirrors the connected chain into a line renderer: a message of a new length refills the ball
 * list and resizes the points, and every Update moves those points to where the balls are now.
 */
#include "game/view/board/ball_connect_view.h"

#include "kit/scene/game_object.h"

namespace zorbel {

void BallConnectView::Awake() {
  lineRenderer = gameObject().AddComponent<kit::LineRenderer>();
  lineRenderer->width = 0.3f;
  lineRenderer->color = kit::Color{1, 1, 1, 0.9f};
}

void BallConnectView::Start() {
  _subscription = _presenter.ObservableConnected().Subscribe([this](const BallConnectList& l) { OnConnected(l); });
}

void BallConnectView::OnConnected(const BallConnectList& list) {
  if (list.size() != _ballTrmList.size()) {
    _ballTrmList.clear();
    for (const BallConnectMessage& entry : list) _ballTrmList.push_back(entry.BallTransform);
    // Refresh writes points by ball index, so both lists must have one length; an empty chain
    // leaves no points.
    lineRenderer->points.resize(_ballTrmList.size());
  }
  Refresh();
}

void BallConnectView::Refresh() {
  for (std::size_t i = 0; i < _ballTrmList.size(); ++i) {
    // A ball gone from the board keeps its last point.
    if (auto obj = LiveObject(_ballTrmList[i])) lineRenderer->points[i] = obj->WorldPosition() + offset;
  }
}

}  // namespace zorbel
