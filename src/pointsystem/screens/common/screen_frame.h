#pragma once
// The common look of a screen of the package: a camera that clears to the
// game's band colour, a canvas, a title band with the back button
// ("BackButton") on its left, and the body below it.
#include <string>

#include "kit/scene/scene.h"

namespace kit {
class Button;
class GameObject;
}  // namespace kit

namespace zorbel::screens {

struct ScreenFrame {
  static constexpr float kBandHeight = 180.0f;

  kit::GameObject* canvas = nullptr;
  kit::GameObject* body = nullptr;  // the area under the band
  kit::Button* backButton = nullptr;

  static ScreenFrame Build(kit::Scene& scene, const std::string& title);
};

}  // namespace zorbel::screens
