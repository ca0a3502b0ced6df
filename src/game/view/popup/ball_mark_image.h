#pragma once
// The mark of the colour-blind-safe look on a ball drawn in the interface (a
// popup's ball picture): the board's shapes (BallMarkPanels) around the
// centre of this element's rectangle, whose shorter side is the ball's
// diameter. It goes on a child of the ball's panel, before the number, so
// that the number stays on top as it does on the board.
#include <vector>

#include "game/model/palette/ball_mark.h"
#include "kit/math/vec.h"
#include "kit/render3d/world_panels.h"
#include "kit/ui/ui_element.h"

namespace zorbel {

class BallMarkImage : public kit::UiElement {
 public:
  // Shows `mark` in `ink`, the colour of the ball's number; none draws nothing.
  void Show(BallMark mark, kit::Color ink);
  BallMark Mark() const { return _mark; }

  void Draw(kit::Renderer& renderer, const kit::Rect& rect, float alpha_product) override;

 private:
  // The shapes are made once for this radius and scaled to the rectangle.
  static constexpr float kReferenceRadius = 100.0f;

  BallMark _mark = BallMark::None;
  std::vector<kit::WorldPanels::Panel> _panels;
};

}  // namespace zorbel
