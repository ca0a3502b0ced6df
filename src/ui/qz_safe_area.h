#pragma once
// Fits an interface panel to the screen's safe area (the part no notch,
// rounded corner or home bar covers): the panel's anchors become the safe
// area's fractions of the screen and its size offset zero, so its children
// lay out inside it. In a window wider than the portrait game the canvas is
// the column in the middle, and the fractions are of that column. It fits when it wakes and, with `_autoAdjust`, again
// in any frame in which the screen size has changed.
#include <functional>

#include "kit/math/vec.h"
#include "kit/scene/component.h"
#include "kit/scene/transform.h"

namespace zorbel {

class QzSafeArea : public kit::Component {
 public:
  // The screen in pixels, and its safe area in pixels (y down) for a screen size.
  using ScreenSize = std::function<kit::Vec2()>;
  using SafeAreaOf = std::function<kit::Rect(kit::Vec2)>;

  // Without sources it asks the running engine's window and platform.
  explicit QzSafeArea(bool autoAdjust = false, ScreenSize screen = {}, SafeAreaOf safeArea = {});
  void Awake() override;
  void Update(float) override;

  bool AutoAdjust() const { return _autoAdjust; }
  kit::Vec2 ResolutionCache() const { return _resolutionCache; }

 private:
  void Fit();

  bool _autoAdjust;
  kit::RectTransform* _rectTransform = nullptr;
  kit::Vec2 _resolutionCache{};
  ScreenSize _screen;
  SafeAreaOf _safeArea;
};

}  // namespace zorbel
