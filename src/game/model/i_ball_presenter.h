#pragma once
#include <string>

#include "game/model/ball/i_ball_view.h"
#include "game/model/ball/level_up_message.h"
#include "kit/stream/observable.h"

namespace zorbel {

// One per ball: wires the ball's view to its model and to the puzzle streams.
class IBallPresenter {
 public:
  virtual ~IBallPresenter() = default;
  // Called by the view when it is initialised; `view` must outlive the presenter's use of it.
  virtual void Init(IBallView* view) = 0;
  // A new identifier, registered with `level`.
  virtual std::string GetUuid(int level) = 0;
  virtual void Register(const std::string& uuid, int level) = 0;
  virtual const kit::Observable<LevelUpMessage>& ObservableLevelUp() const = 0;
};

}  // namespace zorbel
