/*
 * Passes each touched ball to the chain model with a range verdict, then publishes the resulting
 * chain with transforms. The reference ball for the next range test follows the chain's end.
 * Lifting the finger hands a snapshot to the merge model and empties the chain.
 */
#include "game/model/chain/ball_connect_presenter.h"

namespace zorbel {

void BallConnectPresenter::Offer(const std::string& uuid) {
  BallTransform candidate = _viewProvider.GetBallTransform(uuid);
  bool inRange = IsInRange(candidate);
  if (_connectModel.TryAddList(uuid, inRange)) {
    _beforeBallTrm = candidate;
  } else {
    // An unknown ball publishes nothing while no chain has started.
    if (_connectModel.Count() == 0) return;
    // After a refusal (or a back-track) the next ball is measured from the chain's end.
    _beforeBallTrm = _viewProvider.GetBallTransform(_connectModel.Last()->Uuid());
  }
  _connected.OnNext(WithTransforms(_connectModel.GetConnectList()));
}

bool BallConnectPresenter::IsInRange(const BallTransform& candidate) const {
  // Without a live previous ball there is nothing to measure from, as for the first ball.
  auto before = LiveObject(_beforeBallTrm);
  if (!before) return true;
  auto object = LiveObject(candidate);
  if (!object) return false;
  return (object->WorldPosition() - before->WorldPosition()).Length() < _config.ConnectableDistance;
}

BallConnectList BallConnectPresenter::WithTransforms(BallConnectList list) const {
  for (BallConnectMessage& entry : list) entry.BallTransform = _viewProvider.GetBallTransform(entry.Uuid);
  return list;
}

void BallConnectPresenter::OnTapEnd(const std::string& /*ballUuid*/) {
  // Copied out first, because ClearList empties the model's chain.
  BallConnectList list = _connectModel.GetConnectList();
  _fixedConnect.OnNext(list);
  _mergeModel.Merge(list);
  _connectModel.ClearList();
  _beforeBallTrm.reset();
  _connected.OnNext({});
}

}  // namespace zorbel
