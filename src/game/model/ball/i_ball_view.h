#pragma once
// What a ball's view offers its presenter. The view is a scene component on
// the ball object; every call is fire-and-forget (animations run on the view's
// own tweens, the puzzle's timing is kept by the models).
#include <string>

#include "kit/math/vec.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class IBallView {
 public:
  virtual ~IBallView() = default;
  virtual const std::string& Uuid() const = 0;
  // The ball's scene object; lives while the view is registered. It must be
  // owned by a scene (shared ownership) so chain references can watch it.
  virtual kit::GameObject* BallObject() const = 0;
  // Asks the presenter for an identifier and shows `level`.
  virtual void Init(int level) = 0;
  virtual void ChangeColorDark() = 0;
  virtual void ChangeColorDefault() = 0;
  // Shows the new level; also scores, sounds and counts the merge.
  virtual void LevelUp(int level) = 0;
  // Glides to `point` (world units) over GameConfig::MergeMoveTime.
  virtual void Move(kit::Vec3 point) = 0;
  virtual void MergeFinishAnimation() = 0;
  // Destroys the ball object. The destruction must be deferred to the end of
  // the frame (kit::SceneManager::Destroy), because the caller is the ball's
  // own presenter, which the object owns.
  virtual void Remove(bool needEffect) = 0;
  // false freezes the body (kinematic; it keeps its collider).
  virtual void SetPhysicEnable(bool enable) = 0;
  // An instantaneous impulse.
  virtual void AddForce(kit::Vec3 force) = 0;
};

}  // namespace zorbel
