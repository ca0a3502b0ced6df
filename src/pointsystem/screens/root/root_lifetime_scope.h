#pragma once
// The package's composition root for the whole run, on an object kept
// across scene loads: the client, the error popup and its chain, the loading
// indicator, the back stack, the user sync and the mission service, built in
// that order; then the entry point starts them (RootEntryPoint). Screens find
// it with Ensure(), which builds it on first use from what the hosting app
// gives the package.
#include <memory>

#include "kit/scene/component.h"
#include "pointsystem/client/facade/qz_point_system.h"
#include "pointsystem/screens/common/game_server_error_controller.h"
#include "pointsystem/screens/common/initialization_controller.h"
#include "pointsystem/screens/common/loading_screen.h"
#include "pointsystem/screens/common/network_error_popup.h"
#include "pointsystem/screens/common/ps_load_scene_controller.h"
#include "pointsystem/screens/root/root_entry_point.h"
#include "pointsystem/screens/common/screens_environment.h"
#include "pointsystem/screens/common/show_loading.h"
#include "pointsystem/screens/mission/ps_mission_controller.h"
#include "pointsystem/screens/user/ps_user_controller.h"

namespace zorbel::screens {

class RootLifetimeScope : public kit::Component {
 public:
  static constexpr const char* kObjectName = "PointScreensRoot";

  struct SceneSettings {
    Qz::PointSystem::QzPointSystem* client = nullptr;
    NetworkErrorPopup* networkErrorPopup = nullptr;
    LoadingScreen* loadingScreen = nullptr;
    kit::Scheduler* routines = nullptr;  // of the root's object
  };
  RootLifetimeScope(SceneSettings settings, const ScreensEnvironment& environment);
  ~RootLifetimeScope() override;

  void OnDestroy() override;

  // The live root, built with its object on first use; nullptr when the
  // client settings are missing (logged).
  static RootLifetimeScope* Ensure(const ScreensEnvironment& environment);
  static RootLifetimeScope* Find();

  Qz::PointSystem::QzPointSystem& Client() { return *_settings.client; }
  NetworkErrorPopup& ErrorPopup() { return *_settings.networkErrorPopup; }
  LoadingScreen& Loading() { return *_settings.loadingScreen; }
  IShowLoadingInputPort& ShowLoadingPort() { return *_showLoading; }
  ClaimedRequests& Claims() { return *_claims; }
  LoadSceneDomain& Scenes() { return *_loadSceneDomain; }
  PsLoadSceneController& LoadSceneController() { return *_loadSceneController; }
  QzpsUserEntity& User() { return *_user; }
  ISyncQzpsUser& SyncUser() { return *_syncUser; }
  PsUserController& UserController() { return *_userController; }
  PsMissionController& Missions() { return *_missionController; }
  const ScreensEnvironment& Environment() const { return _environment; }

 private:
  SceneSettings _settings;
  ScreensEnvironment _environment;
  // 2. start-up
  std::unique_ptr<InitializationRepository> _initializationRepository;
  std::unique_ptr<InitializeTemplate> _initializeTemplate;
  std::unique_ptr<InitializationController> _initializationController;
  // 3. server errors
  std::unique_ptr<GameServerErrorPresenter> _errorPresenter;
  std::unique_ptr<HandleGameServerError> _handleError;
  std::unique_ptr<GameServerErrorController> _errorController;
  std::unique_ptr<ClaimedRequests> _claims;
  // 4. loading
  std::unique_ptr<LoadingPresenter> _loadingPresenter;
  std::unique_ptr<ShowLoading> _showLoading;
  // 5. navigation
  std::unique_ptr<LoadSceneDomain> _loadSceneDomain;
  std::unique_ptr<PsLoadSceneController> _loadSceneController;
  // 6. user
  std::unique_ptr<QzpsUserEntity> _user;
  std::unique_ptr<ReadyQzpsUser> _readyUser;
  std::unique_ptr<SyncQzpsUser> _syncUser;
  std::unique_ptr<PsUserController> _userController;
  // 7. missions
  std::unique_ptr<MissionRepository> _missionRepository;
  std::unique_ptr<MissionSettings> _missionSettings;
  std::unique_ptr<InitializeMission> _initializeMission;
  std::unique_ptr<StartMission> _startMission;
  std::unique_ptr<SuccessMission> _successMission;
  std::unique_ptr<FailMission> _failMission;
  std::unique_ptr<ResetMissionSequence> _resetMission;
  std::unique_ptr<PsMissionController> _missionController;
  // 8. the entry point
  std::unique_ptr<RootEntryPoint> _entryPoint;
};

}  // namespace zorbel::screens
