#pragma once
// The chain line: a band through the chain's balls, following them as they
// move, drawn as a gold core in a dark rim, both with round joins and ends
// (a disc at every ball), in front of the balls and under their numbers. Put its object after the physics object so it reads this frame's
// positions.
#include <vector>

#include "game/model/ball/ball_transform.h"
#include "game/model/chain/i_ball_connect_presenter.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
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
  // The gold core; the rim is a wider band under it.
  kit::LineRenderer* lineRenderer = nullptr;

  static constexpr float kCoreWidth = 0.2f;
  static constexpr float kRimWidth = 0.34f;

 private:
  struct Stroke {
    kit::LineRenderer* line = nullptr;
    kit::ParticleCloud* joints = nullptr;
  };
  Stroke MakeStroke(const char* name, float width, kit::Color color);
  void OnConnected(const BallConnectList& list);
  void Refresh();

  const IBallConnectPresenter& _presenter;
  std::vector<BallTransform> _ballTrmList;
  std::vector<Stroke> _strokes;
  kit::Subscription _subscription;
};

}  // namespace zorbel
