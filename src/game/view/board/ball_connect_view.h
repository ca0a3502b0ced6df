#pragma once
// The chain line: a polyline through the chain's balls, following them as
// they move. Put its object after the physics object so it reads this
// frame's positions.
#include <vector>

#include "game/model/ball/ball_transform.h"
#include "game/model/chain/i_ball_connect_presenter.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class BallConnectView : public kit::Component {
 public:
  // `presenter` outlives the view.
  explicit BallConnectView(const IBallConnectPresenter& presenter) : _presenter(presenter) {}

  void Awake() override;
  void Start() override;
  void Update(float) override { Refresh(); }

  // Added to every ball's position (towards the camera, so the line is seen).
  kit::Vec3 offset{0, 0, -0.5f};
  kit::LineRenderer* lineRenderer = nullptr;

 private:
  void OnConnected(const BallConnectList& list);
  void Refresh();

  const IBallConnectPresenter& _presenter;
  std::vector<BallTransform> _ballTrmList;
  kit::Subscription _subscription;
};

}  // namespace zorbel
