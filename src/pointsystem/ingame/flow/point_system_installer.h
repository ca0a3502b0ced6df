/*
 * Wires the point system together, mostly by member initialisers, layer on layer: data,
 * repositories and providers, presenters, use cases, controllers. A call enters at a controller,
 * typically runs through a use case and comes back as an event on a presenter, and since callers
 * fetch both ends here they act and listen on the same objects. State is shared by handing one
 * repository, entity or presenter to several members, which makes the order of declaration part of
 * the wiring.
 */
#pragma once
// The point system's composition root for the whole run: one shared instance
// of every controller, use case, repository, provider, presenter and the user
// entity of the in-game point system. The loading scene's PointSystemView,
// the game scene's views and the slot receive these same instances, so a
// claim published by a view reaches PointSystemView.
//
// Built once by the app; the client, settings and clock it is given must
// outlive it. Objects are members in binding order, so each is built after
// what it depends on and destroyed before it.
#include <filesystem>
#include <string>

#include "kit/savefile/save_file.h"
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "shared/time/i_local_clock.h"
#include "pointsystem/ingame/exchange/any_message_controller.h"
#include "pointsystem/ingame/exchange/exchange_id.h"
#include "pointsystem/ingame/flow/action_mission_presenter.h"
#include "pointsystem/ingame/flow/mission_failed_presenter.h"
#include "pointsystem/ingame/core/point_system_client.h"
#include "pointsystem/ingame/flow/mission_prize_controller.h"
#include "pointsystem/ingame/flow/point_system_controller.h"
#include "pointsystem/ingame/core/request_failure_presenter.h"
#include "pointsystem/ingame/flow/request_mission_data_manager.h"
#include "pointsystem/ingame/flow/user_controller.h"
#include "pointsystem/ingame/mission/advance_mission_controller.h"
#include "pointsystem/ingame/mission/complete_mission_notice_controller.h"
#include "pointsystem/ingame/mission/completed_mission_count_controller.h"
#include "pointsystem/ingame/mission/completed_mission_count_presenter.h"
#include "pointsystem/ingame/mission/mission_completed_count_controller.h"
#include "pointsystem/ingame/mission/mission_progress_data_register_controller.h"
#include "pointsystem/ingame/mission/mission_progress_repository.h"
#include "pointsystem/ingame/mission/reset_mission_progress_controller.h"
#include "pointsystem/ingame/mission/save_completed_mission_controller.h"

namespace zorbel {

class ConfigManager;

// The constructor takes this by value, so the caller's own object may go once the installer is
// built.
struct PointSystemOptions {
  std::string data_dir;       // persistent data folder (save file, mission sheet cache), ends in "/"
  std::string save_password;  // password of the encrypted save file
  bool is_development = false;
  RequestMissionDataManager::Settings sheet;
  kit::SaveFileSettings save_file;
  RequestMissionDataManager::Fetch fetch;  // the mission sheet's download (the app: the game's download utility)
};

class PointSystemInstaller {
 public:
  // The members without an initialiser of their own below, such as _config and _clock, are for
  // this constructor to set. Members are built in the order of their declaration, whatever order
  // the constructor lists them in.
  PointSystemInstaller(PointSystemClient client, const ConfigManager& config, const ILocalClock& clock,
                       PointSystemOptions options);
  // A copy's use cases and controllers would refer to members of the source object. Deleting the
  // copies also leaves no implicit move, so the references inside stay good for the installer's
  // whole life.
  PointSystemInstaller(const PointSystemInstaller&) = delete;
  PointSystemInstaller& operator=(const PointSystemInstaller&) = delete;

  // What the views bind to.
  IPointSystemController& PointSystem() { return _pointSystemController; }
  // These return interfaces, so a view depends on neither the concrete controller nor the use
  // cases behind it. The references hold as long as the installer does.
  IAdvanceMissionController& AdvanceMission() { return _advanceMissionController; }
  ISaveCompletedMissionController& SaveCompletedMission() { return _saveCompletedMissionController; }
  // Id and balance both come from _userEntity, the same entity that _userRepository wraps for
  // UserRegisterUseCase.
  IUserController& User() { return _userController; }
  ICompletedMissionCountController& CompletedMissionCount() { return _completedMissionCountController; }
  IMissionProgressDataRegisterController& MissionProgressDataRegister() { return _registerController; }
  IMissionCompletedCountController& MissionCompletedCount() { return _missionCompletedCountController; }
  ICompleteMissionNoticeController& CompleteMissionNotice() { return _completeMissionNoticeController; }
  IResetMissionProgressController& ResetMissionProgress() { return _resetMissionProgressController; }
  IAnyMessageController& AnyMessage() { return _anyMessageController; }
  // Prizes paid through missions outside the sheet (the slot's).
  IMissionPrizeController& MissionPrize() { return _missionPrizeController; }

  // Subscribers attach to these presenters, the very ones that the use cases and controllers below
  // publish on. The publishing methods are reachable too, and a call to one of those reaches
  // subscribers like a real event.
  LoadingPresenter& Loading() { return _loadingPresenter; }
  RequestFailurePresenter& RequestFailures() { return _requestFailurePresenter; }
  AdvanceMissionPresenter& AdvanceMissionEvents() { return _advanceMissionPresenter; }
  // Carries sheet claims and paid prizes alike: a prize arrives with mission number
  // MissionPrizeController::kMissionNumber (-1), so a subscriber must not take the number for a
  // sheet row unchecked.
  MissionCompletePresenter& MissionCompleteEvents() { return _missionCompletePresenter; }
  UserDataPresenter& UserData() { return _userDataPresenter; }
  CompletedMissionCountPresenter& CompletedMissionCountEvents() { return _completedMissionCountPresenter; }
  ExchangeInfoPresenter& ExchangeInfo() { return _exchangeInfoPresenter; }
  ExchangeCompletePresenter& ExchangeComplete() { return _exchangeCompletePresenter; }
  ActionMissionPresenter& ActionMissionEvents() { return _actionMissionPresenter; }
  GetExchangeHistoryPresenter& ExchangeHistory() { return _getExchangeHistoryPresenter; }
  ExchangeCodePresenter& ExchangeCodes() { return _exchangeCodePresenter; }
  PointHistoryPresenter& PointHistory() { return _pointHistoryPresenter; }
  MissionFailedPresenter& MissionFailedEvents() { return _missionFailedPresenter; }
  CompleteMissionNoticePresenter& CompleteMissionNoticeEvents() { return _completeMissionNoticePresenter; }
  AnyMessagePresenter& AnyMessageEvents() { return _anyMessagePresenter; }

  // The objects behind the controllers. A change made through them is seen by the use cases that
  // share them: option data cleared in MissionActions(), for one, makes the next short action of
  // that mission go to the server.
  MissionProgressRepository& MissionProgress() { return _missionProgressRepository; }
  MissionActionRepository& MissionActions() { return _missionActionRepository; }
  UserEntity& Entity() { return _userEntity; }
  MissionProgressProvider& ProgressProvider() { return _missionProgressProvider; }
  AdvanceMissionUseCaseProvider& AdvanceUseCases() { return _advanceUseCaseProvider; }
  RequestMissionDataManager& MissionData() { return _missionDataManager; }
  ExchangeId& ExchangeIds() { return _exchangeId; }
  MissionSaveFile& SaveFile() { return _saveFile; }

  const PointSystemClient& Client() const { return _client; }
  const ConfigManager& Config() const { return _config; }
  const ILocalClock& Clock() const { return _clock; }
  bool IsDevelopment() const { return _isDevelopment; }

 private:
  void RegisterAdvanceUseCases();

  // Comes first because the ten request use cases are built from it.
  PointSystemClient _client;
  const ConfigManager& _config;
  const ILocalClock& _clock;
  bool _isDevelopment;

  // Entity, store and sheet.
  UserEntity _userEntity;
  MissionSaveFile _saveFile;
  // _saveCompletedMissionUseCase calls MissionDatas() on this while being built, so it must be
  // complete by then.
  RequestMissionDataManager _missionDataManager;
  ExchangeId _exchangeId;

  // Repositories and providers.
  UserRepository _userRepository{_userEntity};
  // Shared by the use cases that save, count and reset mission progress, all over the one save
  // file.
  MissionProgressRepository _missionProgressRepository{_saveFile};
  // Links three use cases by mission number: the action stores the attempt's option data, a
  // refused claim is settled with it and a failure report depends on it. For mission 7 all three
  // use the key "MissionActionKey7".
  MissionActionRepository _missionActionRepository;
  AdvanceMissionUseCaseProvider _advanceUseCaseProvider;
  // Given to both _registerController and _calculateCompleteMissionUseCase, so that registering
  // and calculating work on one provider.
  MissionProgressProvider _missionProgressProvider;

  // Presenters.
  LoadingPresenter _loadingPresenter;
  // The ten request use cases share this and _loadingPresenter, so the failures and loads of
  // different requests meet in one place.
  RequestFailurePresenter _requestFailurePresenter;
  AdvanceMissionPresenter _advanceMissionPresenter;
  // Has two publishers, _missionCompleteUseCase and _missionPrizeController; the latter uses it
  // for a prize found approved by an earlier try.
  MissionCompletePresenter _missionCompletePresenter;
  UserDataPresenter _userDataPresenter;
  CompletedMissionCountPresenter _completedMissionCountPresenter;
  ExchangeInfoPresenter _exchangeInfoPresenter;
  ExchangeCompletePresenter _exchangeCompletePresenter;
  // Prizes pass through here as well: their action is confirmed with number -1.
  ActionMissionPresenter _actionMissionPresenter;
  GetExchangeHistoryPresenter _getExchangeHistoryPresenter;
  ExchangeCodePresenter _exchangeCodePresenter;
  PointHistoryPresenter _pointHistoryPresenter;
  MissionFailedPresenter _missionFailedPresenter;
  CompleteMissionNoticePresenter _completeMissionNoticePresenter;
  AnyMessagePresenter _anyMessagePresenter;

  // Use cases.
  UserRegisterUseCase _userRegisterUseCase{_client, _loadingPresenter, _requestFailurePresenter, _userDataPresenter,
                                           _userRepository};
  // Takes no presenter of its own, as its list goes back through the task.
  GetMissionUseCase _getMissionUseCase{_client, _loadingPresenter, _requestFailurePresenter};
  MissionActionUseCase _missionActionUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                             _actionMissionPresenter, _missionActionRepository};
  MissionCompleteUseCase _missionCompleteUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                                 _missionCompletePresenter, _missionActionRepository};
  // Takes the entity and no client: asking for the id sends no request.
  GetUserIdUseCase _getUserIdUseCase{_userEntity};
  CalculateCompleteMissionUseCase _calculateCompleteMissionUseCase{_missionProgressProvider,
                                                                   _completedMissionCountPresenter};
  SaveCompletedMissionUseCase _saveCompletedMissionUseCase{_missionDataManager.MissionDatas(),
                                                           _missionProgressRepository};
  GetExchangeInfoDetailUseCase _getExchangeInfoDetailUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                                             _exchangeInfoPresenter};
  GetUserPointUseCase _getUserPointUseCase{_userEntity};
  ExchangePointUseCase _exchangePointUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                             _exchangeCompletePresenter};
  GetExchangeHistoryUseCase _getExchangeHistoryUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                                       _getExchangeHistoryPresenter};
  ExchangeCodeUseCase _exchangeCodeUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                           _exchangeCodePresenter};
  PointHistoryUseCase _pointHistoryUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                           _pointHistoryPresenter};
  GetMissionCompletedCountUseCase _getMissionCompletedCountUseCase{_missionProgressRepository};
  MissionFailedUseCase _missionFailedUseCase{_client, _loadingPresenter, _requestFailurePresenter,
                                             _missionFailedPresenter, _missionActionRepository};
  ResetMissionProgressUseCase _resetMissionProgressUseCase{_missionProgressRepository};

  // Controllers.
  PointSystemController _pointSystemController{
      {_userRegisterUseCase, _getMissionUseCase, _missionActionUseCase, _missionCompleteUseCase, _missionFailedUseCase,
       _getExchangeInfoDetailUseCase, _exchangePointUseCase, _getExchangeHistoryUseCase, _exchangeCodeUseCase,
       _pointHistoryUseCase}};
  AdvanceMissionController _advanceMissionController{_advanceUseCaseProvider, _advanceMissionPresenter};
  SaveCompletedMissionController _saveCompletedMissionController{_saveCompletedMissionUseCase};
  UserController _userController{_getUserIdUseCase, _getUserPointUseCase};
  CompletedMissionCountController _completedMissionCountController{_calculateCompleteMissionUseCase};
  MissionProgressDataRegisterController _registerController{_missionProgressProvider};
  MissionCompletedCountController _missionCompletedCountController{_getMissionCompletedCountUseCase};
  // Wired straight to its presenter with no use case between, like _anyMessageController.
  CompleteMissionNoticeController _completeMissionNoticeController{_completeMissionNoticePresenter};
  ResetMissionProgressController _resetMissionProgressController{_resetMissionProgressUseCase};
  AnyMessageController _anyMessageController{_anyMessagePresenter};
  // Takes the use cases and not _pointSystemController, whose methods have no way to pass a ticket
  // or complete a named attempt. Being last, it is destroyed first, while the use cases and
  // presenters it refers to still exist.
  MissionPrizeController _missionPrizeController{_loadingPresenter, _missionActionUseCase, _missionCompleteUseCase,
                                                 _missionFailedUseCase, _missionCompletePresenter};
};

}  // namespace zorbel
