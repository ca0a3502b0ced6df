#include "ui/scale_to_fit.h"

#include <algorithm>

#include "kit/scene/game_object.h"

namespace zorbel {

namespace {
constexpr float kSmallest = 0.5f;  // below this a popup's text is no longer readable
}  // namespace

void ScaleToFit::Fit() {
  if (_contentHeight <= 0 || !_availableHeight) return;
  _scale = std::clamp(_availableHeight() / _contentHeight, kSmallest, 1.0f);
  gameObject().transform.localScale = {_scale, _scale, 1};
}

}  // namespace zorbel
