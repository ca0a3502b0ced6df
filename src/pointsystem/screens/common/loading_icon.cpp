#include "pointsystem/screens/common/loading_icon.h"

#include <cmath>

#include "kit/scene/game_object.h"
#include "kit/ui/ui_element.h"

namespace zorbel::screens {

void LoadingIcon::Update(float deltaSeconds) {
  if (!_isPlaying) return;
  _angle = std::fmod(_angle + kDegreesPerSecond * deltaSeconds, 360.0f);
  transform().localRotation = kit::Quat::FromEuler({0, 0, _angle});
  // The UI pass draws no rotation: the dots of the icon (its children, in
  // clockwise order) light up one after the other instead.
  const auto& dots = gameObject().Children();
  if (dots.empty()) return;
  const float step = 360.0f / static_cast<float>(dots.size());
  for (std::size_t i = 0; i < dots.size(); ++i) {
    float behind = std::fmod(_angle - step * static_cast<float>(i) + 720.0f, 360.0f);
    if (auto* dot = dots[i]->GetComponent<kit::UiElement>()) dot->alpha = 1.0f - 0.8f * (behind / 360.0f);
  }
}

}  // namespace zorbel::screens
