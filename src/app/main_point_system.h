#pragma once
// The point system's side of the "Main" scene. With a point system made by
// the "Load" scene, the puzzle's mission events go to its controllers and
// the scene gets the point system's interface; started alone (--start-scene
// Main) there is no point system, the stand-ins stay and nothing is built.
#include "kit/scene/game_object.h"
#include "kit/scene/scene.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/analytics/i_analytics_manager.h"
#include "shared/mission/i_advance_mission_controller.h"
#include "shared/mission/i_advance_mission_presenter.h"
#include "shared/mission/i_mission_progress_data_register_controller.h"

namespace zorbel {

class ConfigManager;
class IHouseAdLoader;

// The point system's mission counting, or `standIn` without a point system.
IAdvanceMissionController& MissionControllerOr(IAdvanceMissionController& standIn);
// The point system's mission display and make-ball data; nullptr without one.
IAdvanceMissionPresenter* PointSystemMissionPresenter();
IMissionProgressDataRegisterController* PointSystemProgressData();

// The loading popup, the mission-complete banner and the point system's
// interface (points, exchange and gift codes first, then missions) under
// `canvas`. The advert manager and analytics are the scene's, shared with
// the puzzle's interface. Nothing without a point system.
// `houseAd` (may be null) asks for the house advert once per run.
void BuildMainPointSystem(kit::Scene& scene, kit::GameObject& canvas, const ConfigManager& config, IAdManager& ads,
                          IAnalyticsManager& analytics, IHouseAdLoader* houseAd);

}  // namespace zorbel
