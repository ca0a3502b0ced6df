#pragma once
// The chain preview: a ball showing the level the chain being drawn would
// make, hidden (scale zero) while there is no chain. It floats just above the
// chain's last ball, where the finger is, kept inside the box and in front of
// the balls. With a kit::WorldPanels on its object it also shows the level's
// mark.
#include "game/model/ball/ball_display_number.h"
#include "game/model/ball/ball_material.h"
#include "game/model/ball/ball_transform.h"
#include "game/model/chain/i_ball_connect_presenter.h"
#include "game/view/board/board_container.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/render3d/world_panels.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class CurrentMergeBallView : public kit::Component {
 public:
  // Every reference outlives the view.
  CurrentMergeBallView(const IBallConnectPresenter& presenter, const BallDisplayNumber& numbers,
                       const BallMaterial& material, float labelWidth, BoardLayout layout)
      : _presenter(presenter), _numbers(numbers), _material(material), _labelWidth(labelWidth), _layout(layout) {}

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  kit::WorldLabel* levelText = nullptr;
  bool IsShown() const;
  // Where the preview sits for a chain ending at `last` (world units).
  kit::Vec3 PlaceAbove(kit::Vec3 last) const;

  // Height above the last ball's centre: clear of a fingertip on that ball.
  static constexpr float kLift = 1.15f;
  static constexpr float kDepth = -1.0f;  // in front of the balls

 private:
  void OnConnected(const BallConnectList& list);

  const IBallConnectPresenter& _presenter;
  const BallDisplayNumber& _numbers;
  const BallMaterial& _material;
  float _labelWidth;
  BoardLayout _layout;
  BallTransform _last;
  kit::SphereRenderer* _sphere = nullptr;
  kit::WorldPanels* _marks = nullptr;
  kit::Vec3 _defaultLocalScale{1, 1, 1};
  kit::Subscription _subscription;
};

}  // namespace zorbel
