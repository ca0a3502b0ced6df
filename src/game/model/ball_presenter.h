#pragma once
// One per ball (a new one for every ball view). Its subscriptions end with it,
// that is with the ball object that owns it.
#include <memory>

#include "game/model/ball/ball_level.h"
#include "game/model/ball/ball_level_presenter.h"
#include "game/model/ball/ball_model.h"
#include "game/model/ball/ball_model_provider.h"
#include "game/model/ball/ball_view_provider.h"
#include "game/model/chain/i_ball_connect_presenter.h"
#include "game/model/i_ball_presenter.h"
#include "game/model/item/i_item_presenter.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class BallPresenter : public IBallPresenter {
 public:
  // Every reference is a scene-wide object that outlives the ball.
  BallPresenter(BallModelProvider& modelProvider, BallViewProvider& viewProvider,
                IBallConnectPresenter& connectPresenter, IItemPresenter& itemPresenter,
                BallLevelPresenter& levelPresenter, BallLevel& ballLevel);

  void Init(IBallView* view) override;
  std::string GetUuid(int level) override;
  void Register(const std::string& uuid, int level) override;
  const kit::Observable<LevelUpMessage>& ObservableLevelUp() const override;

  const std::shared_ptr<BallModel>& Model() const { return _model; }

 private:
  void SubscribeModel();
  void SubscribeScene();
  void OnRemove(bool needEffect);
  void OnLevelUp(const LevelUpMessage& message);
  void OnConnected(const BallConnectList& list);
  void OnChangedMinimum(int min);

  BallModelProvider& _modelProvider;
  BallViewProvider& _viewProvider;
  IBallConnectPresenter& _connectPresenter;
  IItemPresenter& _itemPresenter;
  BallLevelPresenter& _levelPresenter;
  BallLevel& _ballLevel;
  IBallView* _view = nullptr;
  std::shared_ptr<BallModel> _model;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
