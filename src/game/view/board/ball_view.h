#pragma once
// One ball on screen: a lit sphere in its level colour with its number, on a
// circle body of the board's physics. It animates what its presenter asks
// for (darken, level-up, glide, merge finish, removal) and owns that
// presenter, so the presenter's subscriptions end with the ball object.
//
// The object carries, besides this view, a SphereRenderer, a WorldLabel, a
// kit::WorldPanels (the mark of the colour-blind-safe look) and a
// kit::RigidBody (see BallViewFactory, which builds the template). The ball
// follows the look of BallMaterial: when it changes, the ball takes the new
// colour and mark at once.
#include <functional>
#include <memory>
#include <string>

#include "game/model/ball/ball_display_number.h"
#include "game/model/ball/ball_material.h"
#include "game/model/game_config.h"
#include "game/model/i_ball_presenter.h"
#include "game/model/ball/i_ball_view.h"
#include "game/model/score/score.h"
#include "game/view/board/board_feedback.h"
#include "kit/physics/rigid_body.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/render3d/world_panels.h"
#include "kit/scene/component.h"
#include "kit/scene/scene_manager.h"
#include "kit/stream/subscription.h"
#include "kit/tween/tween_manager.h"
#include "shared/analytics/i_first_session_segmetns_manager.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

// Scene-wide objects every ball view uses; all outlive the balls.
struct BallViewServices {
  const BallMaterial& material;
  const BallDisplayNumber& displayNumber;
  const GameConfig& config;
  IAdvanceMissionController& mission;
  Score& score;
  IFirstSessionSegmetnsManager& segments;
  BoardFeedback& feedback;
  kit::SceneManager& scenes;
  // Parent of the effect objects.
  kit::GameObject& effectParent;
  // Width, in canvas units, the number must fit in: kLabelWidthPerRadius
  // times the ball's radius on screen.
  float labelWidth = 120.0f;
  // The camera that sees the board; the merge finish moves the ball along its
  // line of sight. None: straight along -Z.
  const kit::CameraComponent* camera = nullptr;
};

class BallView : public kit::Component, public IBallView {
 public:
  // The number's width on a ball, in ball radii.
  static constexpr float kLabelWidthPerRadius = 1.7f;

  BallView(std::unique_ptr<IBallPresenter> presenter, const BallViewServices& services)
      : _presenter(std::move(presenter)), _services(services) {}

  void Awake() override;
  void OnDestroy() override;

  const std::string& Uuid() const override { return _uuid; }
  kit::GameObject* BallObject() const override { return &gameObject(); }
  void Init(int level) override;
  void ChangeColorDark() override;
  void ChangeColorDefault() override;
  void LevelUp(int level) override;
  void Move(kit::Vec3 point) override;
  void MergeFinishAnimation() override;
  void Remove(bool needEffect) override;
  void SetPhysicEnable(bool enable) override;
  void AddForce(kit::Vec3 force) override;

  int Level() const { return _level; }
  bool IsDark() const { return _hasChangedDark; }
  bool IsRemoved() const { return _removed; }
  bool IsFrozen() const;
  // World units per second in the board's plane.
  kit::Vec2 Velocity() const { return _rigidbody ? _rigidbody->Velocity() : kit::Vec2{}; }
  // The colour the ball's material has now (the level colour, or darkened).
  kit::Color MaterialColor() const { return _material; }
  // The mark the ball carries (none in the standard look).
  BallMark Mark() const { return _mark; }
  IBallPresenter& Presenter() const { return *_presenter; }

  // The label of a ball: numbers of more than five digits go on two lines
  // (the first one the longer), so that they stay legible on the ball.
  // The number's colour on a ball of colour `c`: white or a dark ink.
  static kit::Color TextColorFor(kit::Color c);
  static std::string LabelLines(const std::string& text);
  // Text size, in canvas units, at which `text` (as LabelLines gives it)
  // fits in `width`.
  static float FitTextSize(const std::string& text, float width);

 private:
  void AdjustAppearance(int level);
  void ShowMaterial();
  void ShowMark(int level);
  void RefreshLook();
  void ShowEffect(kit::Color tint, bool large);
  kit::Vec3 TowardViewer(kit::Vec3 p) const;

  std::unique_ptr<IBallPresenter> _presenter;
  BallViewServices _services;
  kit::SphereRenderer* _renderer = nullptr;
  kit::WorldLabel* _displayNumber = nullptr;
  kit::WorldPanels* _markPanels = nullptr;
  kit::RigidBody* _rigidbody = nullptr;
  std::string _uuid;
  int _level = 0;
  kit::Color _defaultColor;
  kit::Color _material;
  bool _hasChangedDark = false;
  bool _removed = false;
  kit::Vec3 _restScale{1, 1, 1};
  kit::TweenHandle _scaleTween;
  BallMark _mark = BallMark::None;
  kit::Subscription _lookSubscription;
};

}  // namespace zorbel
