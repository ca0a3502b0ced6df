/*
 * Both functions look up the current engine on each call and fall back when there is none.
 */
#include "pointsystem/ingame/view/points/points_platform.h"

#include "kit/app/engine.h"
#include "kit/ui/canvas.h"

namespace zorbel {

kit::Platform& PointsPlatform() {
  if (kit::Engine* engine = kit::Engine::Current()) return engine->GetPlatform();
  static kit::Platform inProcess(/*headless=*/true);
  return inProcess;
}

float PointsCanvasHeight() {
  kit::Engine* engine = kit::Engine::Current();
  if (!engine) return kit::Canvas::kReferenceHeight;
  float height = engine->Ui().CanvasSize().y;
  // A canvas height of zero or less also gives the reference height.
  return height > 0 ? height : kit::Canvas::kReferenceHeight;
}

}  // namespace zorbel
