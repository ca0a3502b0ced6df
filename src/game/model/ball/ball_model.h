/*
 * Turns commands on a ball into events: each command other than Init publishes on its own subject,
 * and a subscriber does the visible work. Only Init and LevelUp change stored state, so the other
 * commands leave identity and level as they were. Init has to come first, because LevelUp puts the
 * stored identifier into its message.
 */
#pragma once
#include "game/model/ball/i_ball_model.h"
#include "kit/stream/subject.h"

namespace zorbel {

class BallModel : public IBallModel {
 public:
  const std::string& Uuid() const override { return _uuid; }
  int Level() const override { return _level; }
  // Stores both; publishes nothing.
  void Init(const std::string& uuid, int level) override;
  // Sets the level, then publishes it.
  void LevelUp(int newLevel, bool isLast) override;
  // The rest only publish on their stream.
  void MergeMove(const std::string& moveTargetUuid) override { _move.OnNext(moveTargetUuid); }
  void MergeFinishAnimation() override { _mergeFinishAnimation.OnNext({}); }
  // Only announces the removal: the model itself stays intact and leaves no registry by this call.
  void Remove(bool needEffect) override { _remove.OnNext(needEffect); }
  void Select() override { _select.OnNext({}); }
  void Unselect() override { _unselect.OnNext({}); }

  // Handed out as an Observable, so listeners can subscribe while publishing stays with the
  // commands above.
  const kit::Observable<LevelUpMessage>& ObservableLevelUp() const override { return _levelUp; }
  const kit::Observable<std::string>& ObservableMove() const override { return _move; }
  const kit::Observable<kit::Unit>& ObservableMergeFinishAnimation() const override { return _mergeFinishAnimation; }
  const kit::Observable<bool>& ObservableRemove() const override { return _remove; }
  const kit::Observable<kit::Unit>& ObservableSelect() const override { return _select; }
  const kit::Observable<kit::Unit>& ObservableUnselect() const override { return _unselect; }

 private:
  int _level = 0;
  // Empty until Init; BallConnectModel::TryAddList turns an empty identifier away.
  std::string _uuid;
  kit::Subject<LevelUpMessage> _levelUp;
  kit::Subject<std::string> _move;
  kit::Subject<kit::Unit> _mergeFinishAnimation;
  kit::Subject<bool> _remove;
  kit::Subject<kit::Unit> _select;
  kit::Subject<kit::Unit> _unselect;
};

}  // namespace zorbel
