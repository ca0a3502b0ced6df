#pragma once
// The change item's swap of two balls, played while the board is frozen:
//   1. the icon pops up between the balls (light haptic), wait ItemIconEffectTime;
//   2. both balls come forward to depth -5 (0.3 s, out-back), wait 0.3 s;
//   3. each moves to the other's place, still at depth -5 (0.3 s), wait 0.5 s;
//      at depth -5 a ball is drawn where its place on the board is seen
//      (moved towards the camera's axis), and the ease's overshoot stops at
//      the walls as seen, so it stays inside the box;
//   4. each goes back to the other's starting depth (0.2 s), wait 0.2 s;
//   5. a medium haptic when they land.
// The routine belongs to the view's object; a ball destroyed meanwhile ends it.
#include <memory>

#include "game/view/ui/base_item_view.h"
#include "kit/routine/task.h"

namespace zorbel {

class ChangeView : public BaseItemView {
 public:
  static constexpr float kFrontDepth = -5.0f;
  static constexpr float kForwardSeconds = 0.3f;
  static constexpr float kForwardWait = 0.3f;
  static constexpr float kSwapSeconds = 0.3f;
  static constexpr float kSwapWait = 0.5f;
  static constexpr float kLandSeconds = 0.2f;
  static constexpr float kLandWait = 0.2f;

  explicit ChangeView(const ItemViewDeps& deps) : BaseItemView(deps, ItemType::Change) {}

 protected:
  void ShowEffect(const ItemEffect& effect) override;

 private:
  // The point at `depth` seen where `at` (on the board) is seen.
  kit::Vec3 Fronted(kit::Vec3 at, float depth) const;
  // Moves `ball` to `to` with an out-back ease; its overshoot stops at the
  // walls of the box as seen at the ball's depth.
  void MoveInside(kit::GameObject& ball, kit::Vec3 to, float seconds) const;
  kit::Routine Swap(std::weak_ptr<kit::GameObject> a, std::weak_ptr<kit::GameObject> b);
};

}  // namespace zorbel
