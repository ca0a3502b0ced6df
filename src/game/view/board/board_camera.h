#pragma once
// Frames the board: a perspective camera in front of the box (at -z,
// looking along +z), placed so the whole box, the chain preview above it
// and a margin fit between the interface's top and bottom bands, whatever
// the window's shape. Refits every frame, so a resized window keeps it.
#include <functional>

#include "game/view/board/board_container.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class BoardCamera : public kit::Component {
 public:
  // Bands in canvas units (1080 wide); `viewport` gives the window in pixels.
  BoardCamera(BoardLayout layout, float topBand, float bottomBand, std::function<kit::Vec2()> viewport)
      : _layout(layout), _topBand(topBand), _bottomBand(bottomBand), _viewport(std::move(viewport)) {}

  void Awake() override { _camera = gameObject().GetComponent<kit::CameraComponent>(); }
  void Update(float) override { Fit(); }
  void Fit();
  // The screen's safe area in pixels for a window size; the bands are kept
  // inside it (none: the whole window).
  void SetSafeArea(std::function<kit::Rect(kit::Vec2)> safeArea) { _safeArea = std::move(safeArea); }
  // Canvas units one world unit spans on the board's plane.
  float CanvasUnitsPerWorldUnit() const { return _canvasPerWorld; }

  static constexpr float kFovDegrees = 40.0f;

 private:
  BoardLayout _layout;
  float _topBand, _bottomBand;
  std::function<kit::Vec2()> _viewport;
  std::function<kit::Rect(kit::Vec2)> _safeArea;
  kit::CameraComponent* _camera = nullptr;
  float _canvasPerWorld = 150.0f;
};

}  // namespace zorbel
