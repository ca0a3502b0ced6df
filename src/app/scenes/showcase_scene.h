#pragma once
// The renderer showcase: a lit sphere, a Japanese greeting and a button that
// changes the sphere's colour. Proves drawing, text and input end to end.
#include "kit/scene/scene.h"

namespace zorbel {

inline constexpr const char* kShowcaseSceneName = "Showcase";
void BuildShowcaseScene(kit::Scene& scene);

}  // namespace zorbel
