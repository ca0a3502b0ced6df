/*
 * Builds the mark as one square object with four child images, each with its own painter and tint.
 * The painters share one unit square with y growing downwards, so the parts line up at any size.
 */
#include "app/launch/launch_mark.h"

#include "kit/ui/ui_image.h"
#include "ui/icon_canvas.h"
#include "ui/icon_image.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

namespace shape = ui::icon_shape;
using kit::Vec2;

// The big and small balls do not touch: their centres are about 0.54 apart and their radii add up
// to 0.40, which leaves a gap of about 0.14 for the chain to show.
constexpr Vec2 kBig{0.5f, 0.33f}, kLeft{0.19f, 0.77f}, kRight{0.81f, 0.77f};
constexpr float kBigRadius = 0.25f, kSmallRadius = 0.15f;

// A ball: its body a little darker than its tint, a highlight up and left.
void PaintBall(ui::IconCanvas& canvas, Vec2 centre, float radius) {
  canvas.Fill(shape::Circle(centre, radius), 0.93f);
  // Offsets scale with the radius: the big ball's highlight sits at about (0.42, 0.245) with
  // radius 0.075, well inside its edge.
  canvas.Fill(shape::Circle({centre.x - radius * 0.32f, centre.y - radius * 0.34f}, radius * 0.3f), 1.0f, 0.85f);
}

void PaintBigBall(ui::IconCanvas& canvas) { PaintBall(canvas, kBig, kBigRadius); }
void PaintLeftBall(ui::IconCanvas& canvas) { PaintBall(canvas, kLeft, kSmallRadius); }
void PaintRightBall(ui::IconCanvas& canvas) { PaintBall(canvas, kRight, kSmallRadius); }

// The chain from the left ball through the big one to the right, with a
// knot where it turns.
void PaintChain(ui::IconCanvas& canvas) {
  constexpr float kWidth = 0.05f;
  canvas.Fill(shape::Capsule(kLeft, kBig, kWidth));
  canvas.Fill(shape::Capsule(kBig, kRight, kWidth));
  // The knots' radius is 0.095, less than the small balls' 0.15, so they fit within the ball
  // outlines.
  for (Vec2 at : {kLeft, kBig, kRight}) canvas.Fill(shape::Circle(at, kWidth * 1.9f));
}

void AddPart(kit::GameObject& mark, const char* name, ui::IconImage::Painter paint, unsigned colour) {
  kit::GameObject* part = mark.CreateChild(name);
  // Each part fills the whole mark, which keeps the painters' coordinates common to all parts.
  part->Rect() = kit::RectTransform::Fill();
  part->AddComponent<ui::IconImage>(paint)->color = ui::Hex(colour);
}

}  // namespace

kit::GameObject* BuildLaunchMark(kit::GameObject& parent, Vec2 centre, float side) {
  kit::GameObject* mark = parent.CreateChild("LaunchMark");
  mark->Rect() = kit::RectTransform::At({0.5f, 0.5f}, centre, {side, side});
  // The chain is added first and the big ball last, so that the balls come after the line that
  // joins them.
  AddPart(*mark, "LaunchMarkChain", PaintChain, 0xFFFFFF);
  AddPart(*mark, "LaunchMarkLeft", PaintLeftBall, 0xF0706A);
  AddPart(*mark, "LaunchMarkRight", PaintRightBall, 0x6FCBEA);
  AddPart(*mark, "LaunchMarkBig", PaintBigBall, ui::palette::kAccent);
  return mark;
}

}  // namespace zorbel
