#include "game/view/board/board_camera.h"

#include <algorithm>
#include <cmath>

#include "kit/ui/canvas.h"

namespace zorbel {

void BoardCamera::Fit() {
  if (!_camera) return;
  kit::Vec2 vp = _viewport ? _viewport() : kit::Vec2{540, 960};
  if (vp.x <= 0 || vp.y <= 0) return;
  // The interface's column (the whole window, or the portrait middle of a
  // wide one): the board fits its width.
  kit::Rect column = kit::Canvas::RootRect(vp);
  float canvasH = column.h;
  float columnAspect = column.w / column.h;
  // The board area is what the bands leave; keep at least a third of the screen.
  // A notch above and a home bar below push the bands in by their heights.
  float topBand = _topBand, bottomBand = _bottomBand;
  if (_safeArea) {
    kit::Rect safe = _safeArea(vp);
    float canvasPerPixel = 1.0f / kit::Canvas::Scale(vp);
    topBand += std::max(0.0f, safe.y) * canvasPerPixel;
    bottomBand += std::max(0.0f, vp.y - (safe.y + safe.h)) * canvasPerPixel;
  }
  float boardShare = std::max(0.33f, 1.0f - (topBand + bottomBand) / canvasH);
  const float margin = 0.35f;
  float boardBottom = _layout.floorY - margin;
  float boardTop = _layout.lidY + 0.25f;  // the rim's lips; the chain preview floats inside, by the finger
  float h = std::max((_layout.innerWidth + 2 * margin) / columnAspect, (boardTop - boardBottom) / boardShare);

  float topShare = (1.0f - boardShare) * topBand / std::max(1.0f, topBand + bottomBand);
  float camY = (boardTop + boardBottom) / 2 - h / 2 + topShare * h + boardShare * h / 2;
  float distance = h / 2 / std::tan(kFovDegrees * 3.14159265f / 360.0f);

  kit::Camera& cam = _camera->camera;
  cam.projection = kit::Camera::Projection::Perspective;
  cam.fov_y_degrees = kFovDegrees;
  cam.position = {0, camY, -distance};
  cam.target = {0, camY, 0};
  cam.up = {0, 1, 0};
  cam.near_plane = 0.5f;
  cam.far_plane = distance + 20.0f;
  _canvasPerWorld = canvasH / h;
}

}  // namespace zorbel
