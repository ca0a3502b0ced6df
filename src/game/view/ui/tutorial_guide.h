#pragma once
// Shows the tutorial finger to a player who has never merged a chain (the
// score is 0): once the board has come to rest, the finger's two targets
// are put on two touching balls of one level, so that it draws a real first
// chain, and they follow those balls (picked again when one goes). The
// finger object is shown only while there is such a pair (and no item is
// in use); at the first
// merge the guide hides it for good and, once that chain has landed, calls
// `onFirstChain` (the next step of the tutorial). A player who skipped or finished the tutorial
// (LevelRuleLesson's stored key) never sees it. Every reference outlives
// the guide.
#include <functional>
#include <string>

#include "game/model/ball/ball_model_provider.h"
#include "game/model/ball/ball_view_provider.h"
#include "game/model/game_config.h"
#include "game/model/chain/i_ball_connect_presenter.h"
#include "game/model/item/i_item_presenter.h"
#include "game/model/score/score.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class TutorialGuide : public kit::Component {
 public:
  static constexpr float kSettleSeconds = 2.5f;  // after the scene starts, before the first pick

  struct Deps {
    const BallViewProvider& views;
    const BallModelProvider& models;
    const GameConfig& config;
    const IBallConnectPresenter& connect;
    const Score& score;
    const kit::CameraComponent& camera;
    std::function<kit::Vec2()> viewport;  // the window in pixels
    // With it, the finger hides while an item is in use.
    IItemPresenter* items = nullptr;
  };
  // `tips` is the object shown while the finger plays (holding the TipsView,
  // the finger and the targets); the targets are moved in canvas units.
  TutorialGuide(Deps deps, kit::GameObject* tips, kit::GameObject* targetA, kit::GameObject* targetB)
      : _deps(std::move(deps)), _tips(tips), _targetA(targetA), _targetB(targetB) {}
  void Start() override;
  void Update(float) override;

  bool Done() const { return _done; }
  // The player declined the tutorial: hidden for good, stored as done.
  void Skip();
  // Called once, when the first chain of a player the guide was shown to has merged.
  std::function<void()> onFirstChain;
  const std::string& BallA() const { return _ballA; }
  const std::string& BallB() const { return _ballB; }

 private:
  bool PickPair();
  bool Follow();
  void Finish();

  Deps _deps;
  kit::GameObject* _tips;
  kit::GameObject* _targetA;
  kit::GameObject* _targetB;
  std::string _ballA, _ballB;
  double _startedAt = 0;
  bool _done = false;
  bool _itemTime = false;
  bool _firstChainMerging = false;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
