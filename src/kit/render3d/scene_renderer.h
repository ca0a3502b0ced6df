#pragma once
// Draws one frame of the loaded scenes: the 3D pass (spheres, lines,
// particles) through the first active camera, then the world labels and the
// UI canvases.
#include "kit/render/renderer.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/ui_system.h"

namespace kit {

class SceneRenderer {
 public:
  static void Render(Renderer& renderer, const SceneManager& scenes, const UiSystem& ui);
  static const class CameraComponent* FindCamera(const SceneManager& scenes);
};

}  // namespace kit
