#include "app/scenes/main_scene.h"
#include <cmath>
#include <memory>

#include "ads/ad_services.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_util.h"
#include "ads/trap/trap_ad_manager.h"
#include "analytics/remote_config_manager.h"
#include "app/advertising.h"
#include "app/analytics_services.h"
#include "app/analytics_triggers.h"
#include "app/app_context.h"
#include "app/asset_paths.h"
#include "app/main_point_system.h"
#include "app/run_services.h"
#include "consent/settings/privacy_settings_controls.h"
#include "game/model/item/item_type.h"
#include "game/model/random.h"
#include "game/model/zorbel_installer.h"
#include "game/provisional/provisional_mission.h"
#include "game/view/autoplay.h"
#include "game/view/board/ball_connect_view.h"
#include "game/view/board/ball_view_factory.h"
#include "game/view/board/board_camera.h"
#include "game/view/board/board_container.h"
#include "game/view/board/current_merge_ball_view.h"
#include "game/view/board/input_reciever_view.h"
#include "game/view/puzzle_ui_context.h"
#include "game/view/ui/puzzle_ui.h"
#include "kit/app/engine.h"
#include "kit/physics/rigid_body.h"
#include "kit/prefs/player_prefs.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/render3d/world_panels.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/canvas.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"
#include "ui/layers.h"

namespace zorbel {
namespace {

// Owns what the scene's objects share: the outside services (stand-ins
// while the puzzle runs without the point system), the composition root and
// the board's physics. It ticks the puzzle's routines once per frame.
class PuzzleRoot : public kit::Component {
 public:
  explicit PuzzleRoot(const MainSceneOptions& options)
      : analytics(options.analytics->Manager()), adUtil(options.settings), segments(options.analytics->Segments()) {
    random =
        options.seed ? std::make_unique<Random>(static_cast<std::uint32_t>(*options.seed)) : std::make_unique<Random>();
    // Mission events go to the point system when the run has one.
    installer = std::make_unique<ZorbelInstaller>(ZorbelServices{MissionControllerOr(mission), analytics, *random,
                                                                 options.assetRoot, std::nullopt, options.settings},
                                                  kit::Clock::Main());
  }
  void Update(float) override { installer->Tick(); }

  ProvisionalAdvanceMissionController mission;  // only without the point system
  AnalyticsManager& analytics;                  // the run's
  AdUtil adUtil;                                // the run's popup counters
  FirstSessionSegmetnsManager& segments;        // the run's
  std::unique_ptr<Random> random;
  BoardFeedback feedback;
  std::shared_ptr<kit::PhysicsWorld> physics = std::make_shared<kit::PhysicsWorld>();
  std::unique_ptr<ZorbelInstaller> installer;
  BoardLayout layout;
  kit::CameraComponent* camera = nullptr;
  BallViewFactory* factory = nullptr;
};

kit::Vec2 ViewportNow() {
  kit::Engine* engine = kit::Engine::Current();
  return engine ? engine->GetWindow().Size() : kit::Vec2{540, 960};
}

}  // namespace

MainSceneOptions MainSceneOptions::From(const AppContext& context, RunServices& services) {
  MainSceneOptions options;
  options.seed = context.seed;
  options.assetRoot = AssetPath(".");
  options.autoplay = context.autoplay;
  options.settings = &services.Config();
  // In the order the scene always began them: analytics, then sound.
  options.analytics = &services.StartAnalytics();
  options.sound = &services.StartSound();
  options.taptic = &services.Taptic();
  options.startAdvertising = [&services]() -> AdServices& { return StartSceneAdvertising(services); };
  return options;
}

void BuildMainScene(kit::Scene& scene, const MainSceneOptions& options) {
  kit::SceneManager& scenes = kit::SceneManager::Main();

  // Puzzle root: services, composition root, physics world.
  auto* root = scene.CreateObject("PuzzleRoot")->AddComponent<PuzzleRoot>(options);
  ZorbelInstaller& di = *root->installer;
  const BoardLayout& layout = root->layout;

  // Game camera: frames the box between the interface's top and bottom bands.
  kit::GameObject* cameraObj = scene.CreateObject("Main Camera");
  root->camera = cameraObj->AddComponent<kit::CameraComponent>();
  auto* fit = cameraObj->AddComponent<BoardCamera>(layout, PuzzleUiContext::kTopBandHeight,
                                                   PuzzleUiContext::kBottomBandHeight, ViewportNow);
  fit->SetSafeArea([](kit::Vec2 window) {
    kit::Engine* engine = kit::Engine::Current();
    return engine ? engine->GetPlatform().SafeArea(window) : kit::Rect{0, 0, window.x, window.y};
  });
  fit->Fit();

  // Physics: steps before anything reads a ball's position.
  scene.CreateObject("Physics")->AddComponent<kit::PhysicsStepper>(root->physics);

  // Board: the box, parent of the balls and of their effects.
  kit::GameObject* board = scene.CreateObject("Board");
  board->AddComponent<BoardContainer>(root->physics, layout);
  kit::GameObject* effects = scene.CreateObject("Effects");

  // Ball view factory: restores or fills the board, refills, saves.
  float labelWidth = fit->CanvasUnitsPerWorldUnit() * layout.ballRadius * BallView::kLabelWidthPerRadius;
  BallViewServices services{di.GetBallMaterial(),
                            di.GetBallDisplayNumber(),
                            di.GetGameConfig(),
                            di.Mission(),
                            di.GetScore(),
                            root->segments,
                            root->feedback,
                            scenes,
                            *effects,
                            labelWidth,
                            root->camera};
  root->factory =
      scene.CreateObject("BallViewFactory")->AddComponent<BallViewFactory>(di, root->physics, services, *board, layout);

  // Chain line.
  scene.CreateObject("BallConnectView")->AddComponent<BallConnectView>(di.GetBallConnectPresenter());

  // Chain preview: a ball by the finger with the level the chain makes.
  kit::GameObject* preview = scene.CreateObject("CurrentMergeBallView");
  preview->AddComponent<kit::WorldLabel>()->style.weight = kit::FontWeight::Bold;
  preview->AddComponent<kit::WorldPanels>();
  preview->AddComponent<CurrentMergeBallView>(di.GetBallConnectPresenter(), di.GetBallDisplayNumber(),
                                              di.GetBallMaterial(), labelWidth, layout);

  // Touch receiver: pointer to ball identifier to the phase's presenter.
  scene.CreateObject("InputRecieverView")
      ->AddComponent<InputRecieverView>(di.GetBallConnectPresenter(), di.GetItemInputPresenter(),
                                        di.GetInputPhaseManager(), *root->physics, *root->camera,
                                        TouchSource::FromEngine());

  // Interface: score, items, popups, sound (built by the interface code).
  kit::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = ui::Order(ui::Layer::Hud);
  PuzzleUiContext context{scene,
                          *canvas,
                          di,
                          di.GetInputPhaseManager(),
                          di.GetItemPresenter(),
                          di.GetBallConnectPresenter(),
                          di.GetBallViewProvider(),
                          di.GetScore(),
                          di.GetBallLevel(),
                          *root->physics,
                          *root->camera,
                          *effects,
                          root->feedback};
  // Adverts: the run's services (started here when the run began with this
  // scene), the scene's trap canvas and its house advert.
  AdServices& adServices = options.startAdvertising();
  IHouseAdLoader& houseAd = BuildSceneAdvertising(scene, adServices, *options.settings);
  AdManager& ads = adServices.Ads();
  context.adManager = &ads;
  context.adUtil = &root->adUtil;
  context.trapAdManager = &adServices.Traps();
  context.missionPresenter = PointSystemMissionPresenter();
  context.missionProgressData = PointSystemProgressData();
  context.addPrivacyControls = AddPrivacySettingsControls;
  context.sound = options.sound;
  context.taptic = options.taptic;
  context.config = options.settings;
  context.configName = [] {
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    return remote ? remote->GetConfigName()
                  : RemoteConfigManager::DefaultConfigName(BuildSettings::Current().is_development);
  };
  BuildPuzzleUi(context);

  // Point system: balance, missions, exchange (nothing when started without it).
  if (options.settings) BuildMainPointSystem(scene, *canvas, *options.settings, ads, root->analytics, &houseAd);

  // Analytics: the launch's reports, advert milestones, the review request.
  BuildAnalyticsTriggers(scene, root->analytics, options.settings, &adServices.Mediation());

  // Autoplay (demos, soak runs, benchmarks): plays legal chains by itself.
  if (options.autoplay) {
    scene.CreateObject("Autoplay")->AddComponent<Autoplay>(di, *root->camera, ViewportNow);
  }
}

namespace {

nlohmann::ordered_json BallsState(PuzzleRoot& root) {
  nlohmann::ordered_json balls = nlohmann::ordered_json::array();
  kit::Vec2 viewport = ViewportNow();
  const BallMaterial& material = root.installer->GetBallMaterial();
  for (const auto& [uuid, view] : root.installer->GetBallViewProvider().BallViewDict()) {
    auto model = root.installer->GetBallModelProvider().Find(uuid);
    kit::Vec3 p = view->BallObject()->WorldPosition();
    kit::Vec2 s = root.camera->camera.WorldToScreen(p, viewport);
    // The drawn radius: the ball's rim projected beside its centre.
    kit::Vec2 rim = root.camera->camera.WorldToScreen({p.x + root.layout.ballRadius, p.y, p.z}, viewport);
    auto* ball = dynamic_cast<BallView*>(view);
    balls.push_back({{"uuid", uuid},
                     {"level", model ? model->Level() : -1},
                     {"x", p.x},
                     {"y", p.y},
                     {"z", p.z},
                     {"screen_x", s.x},
                     {"screen_y", s.y},
                     {"screen_radius", std::hypot(rim.x - s.x, rim.y - s.y)},
                     {"frozen", ball && ball->IsFrozen()},
                     {"palette", material.IsColorBlindSafe() ? "color_blind" : "standard"},
                     {"mark", BallMarkName(ball ? ball->Mark() : BallMark::None)},
                     {"inside", root.layout.Holds(p)}});
  }
  return balls;
}

}  // namespace

void AddPuzzleState(nlohmann::ordered_json& state) {
  auto* root = kit::SceneManager::Main().FindObjectOfType<PuzzleRoot>();
  if (!root) return;
  ZorbelInstaller& di = *root->installer;
  nlohmann::ordered_json puzzle;
  puzzle["input_phase"] = static_cast<int>(di.GetInputPhaseManager().Phase());
  puzzle["score"] = di.GetScore().Value();
  puzzle["lowest_spawn_level"] = di.GetBallLevel().Min();
  nlohmann::ordered_json items;
  for (ItemType t : {ItemType::Hammer, ItemType::Heart, ItemType::Change, ItemType::Fan})
    items[ItemTypeName(t)] = di.GetItemPresenter().GetItemCount(t);
  puzzle["items"] = items;
  puzzle["merging"] = di.GetBallMergeModel().IsMerging();
  puzzle["refills_running"] = root->factory ? root->factory->RunningSpawns() : 0;
  puzzle["create_ball_count"] = kit::PlayerPrefs::GetInt(BallViewFactory::kCreateBallCountKey, 0);
  if (auto* autoplay = kit::SceneManager::Main().FindObjectOfType<Autoplay>()) {
    puzzle["autoplay"] = {{"merges", autoplay->Merges()},
                          {"chains", autoplay->ChainsDrawn()},
                          {"fan_blows", autoplay->FanBlows()},
                          {"popups_closed", autoplay->PopupsClosed()}};
  }
  puzzle["color_blind_mode"] = di.GetColorBlindSetting().IsOn();
  puzzle["balls"] = BallsState(*root);
  state["puzzle"] = puzzle;
}

}  // namespace zorbel
