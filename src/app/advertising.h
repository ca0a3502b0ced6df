#pragma once
// The app's side of advertising: the run's advert services as the build
// settings and the --ads file set them up, and a scene's trap canvas and
// house advert.
#include "ads/ad_services.h"
#include "kit/scene/scene.h"

namespace zorbel {

class ConfigManager;
class IHouseAdLoader;
class RunServices;

// What the advert services are made with: the build's advert units, the
// --ads file, the named timers, the settings sheet and the country check.
AdServices::Config AdvertisingConfig(ConfigManager& settings, ITimerService& timers);

// The run's adverts as a scene with adverts asks for them: started when the
// run began at that scene, with the stored privacy choice and the built-in
// settings standing in for what the launch and "Load" would have settled.
AdServices& StartSceneAdvertising(RunServices& services);

// The trap initializer and the house advert's objects of a scene; the loader
// lives as long as the scene.
IHouseAdLoader& BuildSceneAdvertising(kit::Scene& scene, AdServices& ads, const ConfigManager& settings);

}  // namespace zorbel
