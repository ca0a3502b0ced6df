#include "app/main_point_system.h"

#include "app/app_context.h"
#include "app/asset_paths.h"
#include "app/point_system_host.h"
#include "app/views/loading_popup_ui.h"
#include "app/views/mission_complete_notice_view.h"
#include "app/views/slot_sound_cues.h"
#include "game/view/sound/music_theme_scope.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/view/mission_ui.h"
#include "pointsystem/ingame/view/point_system_ui_context.h"
#include "shared/config/config_manager.h"
#include "slot/load_slot_scene_button.h"
#include "slot/slot_util.h"
#include "ui/ui_builder.h"
#include "ui/layers.h"

namespace zorbel {
namespace {

using kit::RectTransform;

constexpr int kNoticeCanvasOrder = ui::Order(ui::Layer::Notices);
constexpr int kLoadingCanvasOrder = ui::Order(ui::Layer::Loading);

using ui::Hex;

// The banner slides down from above the top edge; its pivot is its top. It
// leaves the left of the top band free, so the point menu's side button
// stays within reach while the banner shows.
void BuildMissionCompleteNotice(kit::Scene& scene, PointSystemInstaller& installer, const ConfigManager& config) {
  kit::GameObject* canvas = scene.CreateObject("MissionNoticeCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kNoticeCanvasOrder;
  RectTransform rect =
      RectTransform::At({0.5f, 0}, {150, -MissionCompleteNoticeView::anchoredHideY}, {740, 170}, {0.5f, 0});
  ui::ButtonParts banner = ui::MakeButton(*ui::MakeSafeAreaPanel(*canvas), "MissionCompleteNotice", rect, "", 40,
                                          Hex(ui::palette::kPanel), Hex(ui::palette::kInk));
  banner.image->cornerRadius = 36;
  ui::MakeText(*banner.object, "Badge", RectTransform::At({0, 0.5f}, {90, 0}, {150, 110}), "達成!", 42,
               Hex(ui::palette::kAccent), true);
  kit::UiText* description =
      ui::MakeText(*banner.object, "Description", RectTransform::At({0.5f, 0.5f}, {70, -22}, {580, 70}), "", 36,
                   Hex(ui::palette::kInk), true);
  kit::UiText* ratio = ui::MakeText(*banner.object, "Ratio", RectTransform::At({0.5f, 0.5f}, {70, 34}, {580, 56}), "",
                                    32, Hex(ui::palette::kMuted));
  auto* notice = banner.object->AddComponent<MissionCompleteNoticeView>(
      installer.CompleteMissionNoticeEvents(), description, ratio, config.GetReviewMode());
  // Shown below a notch, hidden above the screen's edge.
  notice->parentTopInset = ui::SafeAreaTopInset;
}

// The way into the slot, on an object of its own that outlives the mission
// list's rows. The slot gets the run's point system, this scene's advert
// manager and a loading popup of its own (this scene's is disabled with the
// other canvases while the slot is open); the advert's dialog stands for the
// advert's own screen and stays over the slot.
LoadSlotSceneButton* BuildSlotEntry(kit::Scene& scene, PointSystemInstaller& installer, IAdManager& ads,
                                    const ConfigManager& config) {
  SlotUtil::SetClock(&installer.Clock());
  SlotSceneServices services;
  services.prizes = &installer.MissionPrize();
  services.config = &config;
  services.ads = &ads;
  services.seed = AppContext::Current().seed;
  services.buildOverlays = [&installer](kit::Scene& slot) {
    BuildLoadingPopup(slot, installer.Loading(), kLoadingCanvasOrder);
    // The slot's own music while it is open and its sounds (the sound
    // service looked up, never made here).
    SoundManager* sound = kit::SceneManager::Main().FindObjectOfType<SoundManager>();
    kit::GameObject* cues = slot.CreateObject("SlotSound");
    cues->AddComponent<MusicThemeScope>(sound, MusicTheme::Slot);
    cues->AddComponent<SlotSoundCues>(sound);
  };
  return scene.CreateObject("SlotEntry")->AddComponent<LoadSlotSceneButton>(std::move(services));
}

}  // namespace

IAdvanceMissionController& MissionControllerOr(IAdvanceMissionController& standIn) {
  PointSystemHost* host = PointSystemHost::Find();
  return host ? host->Installer().AdvanceMission() : standIn;
}

IAdvanceMissionPresenter* PointSystemMissionPresenter() {
  PointSystemHost* host = PointSystemHost::Find();
  return host ? &host->Installer().AdvanceMissionEvents() : nullptr;
}

IMissionProgressDataRegisterController* PointSystemProgressData() {
  PointSystemHost* host = PointSystemHost::Find();
  return host ? &host->Installer().MissionProgressDataRegister() : nullptr;
}

void BuildMainPointSystem(kit::Scene& scene, kit::GameObject& canvas, const ConfigManager& config, IAdManager& ads,
                          IAnalyticsManager& analytics, IHouseAdLoader* houseAd) {
  PointSystemHost* host = PointSystemHost::Find();
  if (!host) return;
  PointSystemInstaller& installer = host->Installer();

  // The point system's interface: points first (it fills in the menu), then missions.
  PointSystemUiContext context{scene,     canvas,         installer, host->Routines(), config, ads,
                               analytics, AssetPath("."), {},        houseAd};
  context.debugWindow = AppContext::Current().debug_window;
  BuildPointsUi(context);
  BuildMissionUi(context, BuildSlotEntry(scene, installer, ads, config));

  // Above it: the mission-complete banner and the loading popup.
  BuildMissionCompleteNotice(scene, installer, config);
  BuildLoadingPopup(scene, installer.Loading(), kLoadingCanvasOrder);
}

}  // namespace zorbel
