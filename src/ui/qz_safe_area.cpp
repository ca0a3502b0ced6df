#include "ui/qz_safe_area.h"

#include <algorithm>

#include "kit/app/engine.h"
#include "kit/scene/game_object.h"
#include "kit/ui/canvas.h"

namespace zorbel {

QzSafeArea::QzSafeArea(bool autoAdjust, ScreenSize screen, SafeAreaOf safeArea)
    : _autoAdjust(autoAdjust), _screen(std::move(screen)), _safeArea(std::move(safeArea)) {
  if (!_screen) {
    _screen = [] {
      kit::Engine* engine = kit::Engine::Current();
      return engine ? engine->GetWindow().Size() : kit::Vec2{};
    };
  }
  if (!_safeArea) {
    _safeArea = [](kit::Vec2 size) {
      kit::Engine* engine = kit::Engine::Current();
      return engine ? engine->GetPlatform().SafeArea(size) : kit::Rect{0, 0, size.x, size.y};
    };
  }
}

void QzSafeArea::Awake() {
  _rectTransform = &gameObject().Rect();
  _rectTransform->sizeDelta = {0, 0};
  if (!_autoAdjust) Fit();
}

void QzSafeArea::Update(float) {
  if (_autoAdjust) Fit();
}

void QzSafeArea::Fit() {
  kit::Vec2 screen = _screen();
  if (screen.x <= 0 || screen.y <= 0) return;
  if (screen.x == _resolutionCache.x && screen.y == _resolutionCache.y) return;
  kit::Rect area = _safeArea(screen);
  // The canvas a panel lies on is the screen, except in a window wider than
  // the portrait game, where it is the column in the middle: the anchors are
  // the safe area's fractions of that column (of the screen, when it is the
  // whole screen), and a notch beside the column takes nothing from it.
  const float k = kit::Canvas::Scale(screen);
  const kit::Rect column = kit::Canvas::RootRect(screen);
  const float left = column.x * k, top = column.y * k, width = column.w * k, height = column.h * k;
  const float x0 = std::clamp(area.x - left, 0.0f, width), x1 = std::clamp(area.x + area.w - left, x0, width);
  const float y0 = std::clamp(area.y - top, 0.0f, height), y1 = std::clamp(area.y + area.h - top, y0, height);
  _rectTransform->sizeDelta = {0, 0};
  _rectTransform->anchorMax = {x1 / width, y1 / height};
  _rectTransform->anchorMin = {x0 / width, y0 / height};
  _resolutionCache = screen;
}

}  // namespace zorbel
