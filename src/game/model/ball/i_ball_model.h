#pragma once
// One ball's identity and level, and the events its presenter turns into view
// animations. Owned by the ball's presenter; the registry shares it.
#include <string>

#include "game/model/ball/level_up_message.h"
#include "kit/stream/observable.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class IBallModel {
 public:
  virtual ~IBallModel() = default;
  virtual const std::string& Uuid() const = 0;
  virtual int Level() const = 0;
  virtual void Init(const std::string& uuid, int level) = 0;
  virtual void LevelUp(int newLevel, bool isLast) = 0;
  virtual void MergeMove(const std::string& moveTargetUuid) = 0;
  virtual void MergeFinishAnimation() = 0;
  virtual void Remove(bool needEffect) = 0;
  virtual void Select() = 0;
  virtual void Unselect() = 0;
  virtual const kit::Observable<LevelUpMessage>& ObservableLevelUp() const = 0;
  virtual const kit::Observable<std::string>& ObservableMove() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableMergeFinishAnimation() const = 0;
  virtual const kit::Observable<bool>& ObservableRemove() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableSelect() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableUnselect() const = 0;
};

}  // namespace zorbel
