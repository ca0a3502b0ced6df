#pragma once
// Root of a UI tree. Its rectangle is the whole window in canvas units: the
// reference width (1080) across, and as tall as the window's aspect makes it
// (1920 for a 9:16 window). A window wider than 9:16 (a landscape desktop
// window) is scaled by its height instead, and the rectangle is the centred
// 1080 x 1920 column: the portrait game stands in the middle. Canvases draw
// in ascending sortingOrder, then in scene order, over the 3D pass. A
// disabled canvas neither draws nor takes touches.
#include "kit/math/vec.h"
#include "kit/scene/component.h"

namespace kit {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  // Window pixels per canvas unit.
  static float Scale(Vec2 window) {
    if (window.x <= 0 || window.y <= 0) return 1.0f;
    return IsWide(window) ? window.y / kReferenceHeight : window.x / kReferenceWidth;
  }
  // The canvases' rectangle in canvas units (window pixels / Scale).
  static Rect RootRect(Vec2 window) {
    float k = Scale(window);
    if (!IsWide(window)) return {0, 0, kReferenceWidth, window.y / k};
    return {(window.x / k - kReferenceWidth) / 2, 0, kReferenceWidth, kReferenceHeight};
  }
  static bool IsWide(Vec2 window) { return window.x * kReferenceHeight > window.y * kReferenceWidth + 0.5f; }
};

}  // namespace kit
