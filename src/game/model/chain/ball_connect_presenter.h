/*
 * Serves both sides of the drawing gesture: input calls arrive through one base class, while chain
 * and merge streams leave through the other. Tap start and tap hold take the same path, so a chain
 * can also begin while the finger is already down. The merge streams are the merge model's own,
 * passed on unchanged, which lets subscribers depend on the connect interface alone.
 */
#pragma once
// Turns touches into chain changes and starts the merge when the finger lifts.
#include "game/model/chain/ball_connect_model.h"
#include "game/model/ball/ball_view_provider.h"
#include "game/model/game_config.h"
#include "game/model/chain/i_ball_connect_presenter.h"
#include "game/model/chain/i_ball_merge_model.h"
#include "game/model/input/i_base_input_presenter.h"
#include "kit/stream/subject.h"

namespace zorbel {

class BallConnectPresenter : public IBallConnectPresenter, public IBaseInputPresenter {
 public:
  // Scene-wide references that outlive this presenter.
  BallConnectPresenter(BallConnectModel& connectModel, IBallMergeModel& mergeModel, BallViewProvider& viewProvider,
                       const GameConfig& config)
      : _connectModel(connectModel), _mergeModel(mergeModel), _viewProvider(viewProvider), _config(config) {}

  void OnTapStart(const std::string& ballUuid) override { Offer(ballUuid); }
  void OnTapping(const std::string& ballUuid) override { Offer(ballUuid); }
  // Fixes and merges the chain; the identifier is not used.
  void OnTapEnd(const std::string& ballUuid) override;

  const kit::Observable<BallConnectList>& ObservableConnected() const override { return _connected; }
  const kit::Observable<BallConnectList>& ObservableFixedConnect() const override { return _fixedConnect; }
  const kit::Observable<kit::Unit>& ObservableMergeStart() const override { return _mergeModel.ObservableMergeStart(); }
  const kit::Observable<kit::Unit>& ObservableMergeFinish() const override {
    return _mergeModel.ObservableMergeFinish();
  }
  const kit::Observable<kit::Unit>& ObservableMaxLevelMerged() const override {
    return _mergeModel.ObservableMaxLevelMerged();
  }

 private:
  // Publishes after a refusal too, as long as the chain is not empty.
  void Offer(const std::string& uuid);
  // At a ConnectableDistance of 1.0, a gap of 0.99 fits and one of exactly 1.0 does not.
  bool IsInRange(const BallTransform& candidate) const;
  BallConnectList WithTransforms(BallConnectList list) const;

  BallConnectModel& _connectModel;
  IBallMergeModel& _mergeModel;
  BallViewProvider& _viewProvider;
  const GameConfig& _config;
  // The ball the next range test measures from; reset when the finger lifts, so a new chain can
  // start anywhere.
  BallTransform _beforeBallTrm;
  kit::Subject<BallConnectList> _connected;
  // Its lists carry no transforms, unlike those of _connected.
  kit::Subject<BallConnectList> _fixedConnect;
};

}  // namespace zorbel
