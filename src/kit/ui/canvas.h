#pragma once
// Root of a UI tree. Its rectangle is the whole window in canvas units: the
// reference width (1080) across, and as tall as the window's aspect makes it
// (1920 for a 9:16 window). Canvases draw in ascending sortingOrder, then in
// scene order, over the 3D pass. A disabled canvas neither draws nor takes
// touches.
#include "kit/scene/component.h"

namespace kit {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;
};

}  // namespace kit
