#include "ui/qz_safe_area.h"

#include "kit/app/engine.h"
#include "kit/scene/game_object.h"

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
  _rectTransform->sizeDelta = {0, 0};
  _rectTransform->anchorMax = {(area.x + area.w) / screen.x, (area.y + area.h) / screen.y};
  _rectTransform->anchorMin = {area.x / screen.x, area.y / screen.y};
  _resolutionCache = screen;
}

}  // namespace zorbel
