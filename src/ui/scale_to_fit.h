#pragma once
// Scales its node down, about the node's pivot, so that content of a given
// height fits the height available to it (both in canvas units), and back
// to full size when there is room: a popup keeps its layout, only smaller,
// in a short safe area. Checked every frame, so a resized window refits.
#include <functional>

#include "kit/scene/component.h"

namespace zorbel {

class ScaleToFit : public kit::Component {
 public:
  ScaleToFit(float contentHeight, std::function<float()> availableHeight)
      : _contentHeight(contentHeight), _availableHeight(std::move(availableHeight)) {}
  void Awake() override { Fit(); }
  void Update(float) override { Fit(); }

  float Scale() const { return _scale; }

 private:
  void Fit();

  float _contentHeight;
  std::function<float()> _availableHeight;
  float _scale = 1.0f;
};

}  // namespace zorbel
