#pragma once
// Local placement of a scene object relative to its parent.
#include "kit/math/vec.h"

namespace kit {

struct Transform {
  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1, 1, 1};
};

// Anchored UI rectangle, in canvas units (the reference resolution), y down.
// The rectangle is placed inside the parent's rectangle: the anchors are
// fractions of the parent (0,0 top-left to 1,1 bottom-right), `anchoredPosition`
// moves the pivot from the anchor point, and `sizeDelta` adds to the size the
// anchors span. With equal anchors, `sizeDelta` is the size.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Rectangle in canvas units given the parent's rectangle.
  Rect Resolve(const Rect& parent) const {
    float ax0 = parent.x + parent.w * anchorMin.x, ay0 = parent.y + parent.h * anchorMin.y;
    float ax1 = parent.x + parent.w * anchorMax.x, ay1 = parent.y + parent.h * anchorMax.y;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
  }

  // Fixed size at a point of the parent given by `anchor` (both anchors equal).
  static RectTransform At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_ = {0.5f, 0.5f}) {
    RectTransform r;
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    r.pivot = pivot_;
    return r;
  }
  // Stretches over the whole parent, inset by `margin` canvas units.
  static RectTransform Fill(float margin = 0) {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {-2 * margin, -2 * margin};
    return r;
  }
};

}  // namespace kit
