#pragma once
#include <vector>

#include "game/model/chain/ball_connect_message.h"
#include "kit/stream/observable.h"
#include "kit/stream/subscription.h"

namespace zorbel {

using BallConnectList = std::vector<BallConnectMessage>;

class IBallConnectPresenter {
 public:
  virtual ~IBallConnectPresenter() = default;
  // The chain changed or was offered again (every frame the finger is held).
  virtual const kit::Observable<BallConnectList>& ObservableConnected() const = 0;
  // The finger lifted: the chain about to merge.
  virtual const kit::Observable<BallConnectList>& ObservableFixedConnect() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableMergeStart() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableMergeFinish() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableMaxLevelMerged() const = 0;
};

}  // namespace zorbel
