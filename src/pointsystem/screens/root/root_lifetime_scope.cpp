/*
 * Builds the long-lived object that the point screens share and wires its services together.
 * Ensure returns a live root if there is one; otherwise it creates the object, adds the client,
 * canvas, loading screen and error popup, and passes them to the scope component through
 * SceneSettings. The scope's constructor then builds repositories, domain objects and controllers
 * so that each comes after what it needs, and starts the entry point last.
 */
#include "pointsystem/screens/root/root_lifetime_scope.h"

#include <cmath>

#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/dont_destory_object.h"
#include "pointsystem/screens/common/screen_frame.h"
#include "ui/ui_builder.h"
#include "ui/layers.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;
using kit::RectTransform;
using ui::Hex;

namespace {

// Over every screen and popup of the package.
constexpr int kRootCanvasOrder = ui::Order(ui::Layer::PointScreens);

// The screens' body: everything under the title band, whose "戻る" stays
// reachable while the loading indicator or an error popup with a way on
// shows.
RectTransform UnderTheBand() {
  RectTransform area = RectTransform::Fill();
  // The centre moves down by half the band while the height shrinks by the whole band, so the
  // bottom edge stays in place. A band of 200 would move the centre by 100 and the top edge by
  // 200.
  area.anchoredPosition = {0, ScreenFrame::kBandHeight / 2};
  area.sizeDelta = {0, -ScreenFrame::kBandHeight};
  return area;
}

LoadingScreen* BuildLoadingScreen(kit::GameObject& canvas) {
  kit::GameObject* cover =
      ui::MakePanel(canvas, "PointScreensLoading", UnderTheBand(), kit::Color{0.03f, 0.04f, 0.1f, 0.45f}, 0);
  kit::GameObject* icon = cover->CreateChild("LoadingIcon");
  icon->Rect() = RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 200});
  constexpr int kDots = 8;
  for (int i = 0; i < kDots; ++i) {
    // The dots stand 45 degrees apart on a circle of radius 80. As y grows downwards, i = 0 gives
    // (0, -80) at the top and i = 2 gives (80, 0) at the right, so they run clockwise.
    float angle = static_cast<float>(i) * 6.2831853f / kDots;
    ui::MakePanel(*icon, "Dot" + std::to_string(i),
                  RectTransform::At({0.5f, 0.5f}, {80 * std::sin(angle), -80 * std::cos(angle)}, {36, 36}),
                  Hex(ui::palette::kAccent), 18);
  }
  auto* spinner = icon->AddComponent<LoadingIcon>();
  auto* screen = cover->AddComponent<LoadingScreen>(spinner, cover);
  // The cover starts hidden and waits for the loading presenter to show it.
  screen->Hide();
  return screen;
}

NetworkErrorPopup* BuildNetworkErrorPopup(kit::GameObject& canvas, qz::IQzPointSystem& pointSystem,
                                          std::function<void()> quit) {
  // The whole area is the background button: in the quit state a tap
  // anywhere ends the application; otherwise it is switched off.
  ui::PopupShell shell = ui::MakePopupShell(canvas, "NetworkErrorQuitButton", {880, 720});
  ui::AddPanel(*shell.root, Hex(0x000000, 0.0f), 0);  // the button's hit area
  auto* background = shell.root->AddComponent<kit::Button>();
  // A scale of 1 keeps the full-area button from shrinking when it is pressed.
  background->pressedScale = 1.0f;
  kit::UiText* title = ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 90}, {780, 90}),
                                    NetworkErrorPopup::kErrorTitle, 52, Hex(ui::palette::kDanger), true);
  kit::UiText* message = ui::MakeText(*shell.panel, "Message", RectTransform::At({0.5f, 0}, {0, 300}, {780, 300}), "",
                                      42, Hex(ui::palette::kInk));
  message->wrap = true;
  ui::ButtonParts retry =
      ui::MakeButton(*shell.panel, "NetworkErrorRetryButton", RectTransform::At({0.5f, 1}, {0, -110}, {480, 130}),
                     "リトライ", 48, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  // Retry, close and the quit hint share one anchor and offset, so they would overlap if shown
  // together.
  ui::ButtonParts close =
      ui::MakeButton(*shell.panel, "NetworkErrorCloseButton", RectTransform::At({0.5f, 1}, {0, -110}, {480, 130}),
                     "閉じる", 48, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  kit::UiText* hint = ui::MakeText(*shell.panel, "QuitHint", RectTransform::At({0.5f, 1}, {0, -110}, {780, 80}),
                                   "画面をタップすると終了します", 38, Hex(ui::palette::kMuted));
  // These values are matched by position, so their order has to follow that of the fields in
  // Parts.
  NetworkErrorPopup::Parts parts{retry.button, background, message, &hint->gameObject()};
  parts.closeButton = close.button;
  parts.title = title;
  parts.freeTop = ScreenFrame::kBandHeight;
  auto* popup = shell.root->AddComponent<NetworkErrorPopup>(parts, pointSystem, std::move(quit));
  popup->Initialize();
  return popup;
}

}  // namespace

// Looks the root up afresh on each call and gives null when there is none, so no stored pointer
// can go stale.
RootLifetimeScope* RootLifetimeScope::Find() { return kit::SceneManager::Main().FindObjectOfType<RootLifetimeScope>(); }

RootLifetimeScope* RootLifetimeScope::Ensure(const ScreensEnvironment& environment) {
  // A live root wins: the environment passed by a later caller is then not used.
  if (RootLifetimeScope* live = Find()) return live;
  // These four pointers are dereferenced below, which is why they are checked before anything is
  // created. The settings of both platforms are required, as the client takes both.
  if (!environment.clientSettingsIOS || !environment.clientSettingsAndroid || !environment.http ||
      !environment.frameClock) {
    kit::log::Error("point screens: no client settings; the screens cannot start");
    return nullptr;
  }
  kit::SceneManager& scenes = kit::SceneManager::Main();
  // Without an active scene the root is created in the persistent one.
  kit::Scene* scene = scenes.ActiveScene() ? scenes.ActiveScene() : &scenes.Persistent();
  kit::GameObject* root = scene->CreateObject(kObjectName);
  // Screen scopes keep references to the root scope, so this object has to outlast the screen that
  // first asked for it.
  root->AddComponent<DontDestoryObject>();
  // 1. The client first: its Update resumes the requests before anyone looks at them.
  auto* client = root->AddComponent<qz::QzPointSystem>(
      *environment.clientSettingsIOS, *environment.clientSettingsAndroid, qz::PointSystemPlatform::Android,
      *environment.http, *environment.frameClock);
  auto* canvas = root->AddComponent<kit::Canvas>();
  canvas->sortingOrder = kRootCanvasOrder;
  root->Rect() = RectTransform::Fill();
  SceneSettings settings;
  // The settings carry bare pointers to parts of this same object. They must be filled before the
  // scope is added, because its constructor dereferences them.
  settings.client = client;
  settings.routines = &root->Routines();
  settings.loadingScreen = BuildLoadingScreen(*root);
  settings.networkErrorPopup = BuildNetworkErrorPopup(*root, *client, environment.quit);
  return root->AddComponent<RootLifetimeScope>(settings, environment);
}

RootLifetimeScope::RootLifetimeScope(SceneSettings settings, const ScreensEnvironment& environment)
    : _settings(settings), _environment(environment) {
  qz::QzPointSystem& client = *_settings.client;
  _initializationRepository = std::make_unique<InitializationRepository>(
      InitializationSettingsSO::From(LoadSettingsAsset(_environment.AssetPath(InitializationSettingsSO::kAssetName))));
  _initializeTemplate = std::make_unique<InitializeTemplate>(*_initializationRepository, client);
  _initializationController = std::make_unique<InitializationController>(*_initializeTemplate);

  _errorPresenter = std::make_unique<GameServerErrorPresenter>(*_settings.networkErrorPopup);
  _handleError = std::make_unique<HandleGameServerError>(*_errorPresenter);
  // The handling routines live on the root's object: they survive scene loads.
  _errorController = std::make_unique<GameServerErrorController>(client, *_handleError, *_settings.routines);
  _claims = std::make_unique<ClaimedRequests>();
  // The controller gets a bare pointer here and in SetLoading; ownership stays with this scope, so
  // both objects must live as long as the controller uses them.
  _errorController->SetClaims(_claims.get());

  _loadingPresenter = std::make_unique<LoadingPresenter>(*_settings.loadingScreen);
  _showLoading = std::make_unique<ShowLoading>(*_loadingPresenter);
  _errorController->SetLoading(_showLoading.get());

  // Leaving a screen takes its loading indicator and its error popup (unless
  // it only quits) with it: the screen's waits end with it.
  _loadSceneDomain = std::make_unique<LoadSceneDomain>([this](const std::string& sceneName) {
    // The popup and the indicator are cleared before the scene is asked for. If the environment
    // has no loadScene, the clearing still happens and no scene change follows.
    _settings.networkErrorPopup->Release();
    _showLoading->End();
    if (_environment.loadScene) _environment.loadScene(sceneName);
  });
  _loadSceneController = std::make_unique<PsLoadSceneController>(*_loadSceneDomain);

  _user = std::make_unique<QzpsUserEntity>();
  _readyUser = std::make_unique<ReadyQzpsUser>(*_user, client, client);
  _syncUser = std::make_unique<SyncQzpsUser>(*_user, client, client);
  _userController = std::make_unique<PsUserController>(*_readyUser, *_syncUser);

  _missionRepository = std::make_unique<MissionRepository>(
      MissionSettingsSO::From(LoadSettingsAsset(_environment.AssetPath(MissionSettingsSO::kAssetName))));
  // One MissionSettings is shared by reference: InitializeMission fills it, and the success and
  // fail steps work on the sequences held in it. A step advanced through one is therefore what the
  // other sees next. It stays empty until the entry point is initialised below.
  _missionSettings = std::make_unique<MissionSettings>();
  _initializeMission = std::make_unique<InitializeMission>(*_missionSettings, *_missionRepository);
  _startMission = std::make_unique<StartMission>(client, *_missionSettings);
  _successMission = std::make_unique<SuccessMission>(client, *_missionSettings, *_missionRepository);
  _failMission = std::make_unique<FailMission>(client, *_missionSettings);
  _resetMission = std::make_unique<ResetMissionSequence>(*_missionSettings, *_missionRepository);
  _missionController = std::make_unique<PsMissionController>(*_initializeMission, *_startMission, *_successMission,
                                                             *_failMission, *_resetMission);

  _entryPoint =
      std::make_unique<RootEntryPoint>(*_initializationController, *_missionController, client, *_errorController);
  // Start-up runs inside the constructor, so whatever the controllers reach through this scope has
  // to be assigned above this line.
  _entryPoint->Initialize();
}

// OnDestroy may already have run by now; repeating it does no harm, as it just clears the entry
// point's subscriptions.
RootLifetimeScope::~RootLifetimeScope() { OnDestroy(); }

void RootLifetimeScope::OnDestroy() {
  if (_entryPoint) _entryPoint->Dispose();
}

}  // namespace zorbel::screens
