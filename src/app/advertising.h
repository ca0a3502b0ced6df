#pragma once
// The app's side of advertising: starts the run's advert services from the
// build settings and the --ads file (once; the SDK starts with them), and
// gives a scene its trap canvas and house advert.
#include "kit/scene/scene.h"

namespace zorbel {

class IHouseAdLoader;

void StartAdvertising();

// The trap initializer and the house advert's objects of a scene; the loader
// lives as long as the scene.
IHouseAdLoader& BuildSceneAdvertising(kit::Scene& scene);

}  // namespace zorbel
