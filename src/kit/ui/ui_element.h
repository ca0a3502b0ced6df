#pragma once
// Base of everything drawn in the UI pass. An element sits on an object with
// an anchored rectangle under a Canvas; it is drawn in tree order (children
// over parents, later siblings over earlier ones) and, when it is a raycast
// target, it catches pointer presses so they never reach the board below.
#include "kit/math/vec.h"
#include "kit/scene/component.h"

namespace kit {

class Renderer;

class UiElement : public Component {
 public:
  bool raycastTarget = false;
  // Multiplies the alpha of this element and every element below it.
  float alpha = 1.0f;
  // An animation meant to run on a still board (a tutorial finger, a slow
  // glow): when only such elements change, the frame is drawn at a lower
  // rate (Renderer::SetAmbientDraws).
  bool ambient = false;

  // Drawn with `rect` in canvas units and the accumulated alpha.
  virtual void Draw(Renderer& renderer, const Rect& rect, float alpha_product) = 0;
  // The same with the accumulated scale of the node and its parents, for
  // elements whose look does not follow their rectangle (text sizes).
  virtual void DrawScaled(Renderer& renderer, const Rect& rect, float alpha_product, float /*scale*/) {
    Draw(renderer, rect, alpha_product);
  }
  // Called for every visible element after the layout and before the frame
  // is drawn, with what DrawScaled will get (the renderer's UiScale already
  // set): work the draw will need may start here on a thread, beside the
  // frame's other drawing (an image painted, texts laid out through
  // Renderer::QueueUiWork).
  virtual void Prepare(Renderer& /*renderer*/, const Rect& /*rect*/, float /*scale*/) {}
};

// Fades and disables a whole subtree at once.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace kit
