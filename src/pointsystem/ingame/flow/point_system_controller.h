/*
 * Puts ten use cases behind one interface, so that its callers need neither the use cases nor
 * their constructors. Each method takes the caller's cancellation token and hands back a task;
 * nine of them yield a bool and leave the data to presenters, while GetMission yields the mission
 * list itself.
 */
#pragma once
// IPointSystemController over the ten use cases (all must outlive it).
#include "pointsystem/ingame/exchange/exchange_code_use_case.h"
#include "pointsystem/ingame/exchange/exchange_point_use_case.h"
#include "pointsystem/ingame/exchange/get_exchange_history_use_case.h"
#include "pointsystem/ingame/exchange/get_exchange_info_detail_use_case.h"
#include "pointsystem/ingame/exchange/point_history_use_case.h"
#include "pointsystem/ingame/flow/get_mission_use_case.h"
#include "pointsystem/ingame/core/i_point_system_controller.h"
#include "pointsystem/ingame/flow/mission_action_use_case.h"
#include "pointsystem/ingame/flow/mission_complete_use_case.h"
#include "pointsystem/ingame/flow/mission_failed_use_case.h"
#include "pointsystem/ingame/flow/user_register_use_case.h"

namespace zorbel {

class PointSystemController : public IPointSystemController {
 public:
  // Filled by position, in the order below. As the fields are references of different types, a
  // swapped or left-out use case does not compile instead of failing at run time.
  struct UseCases {
    UserRegisterUseCase& userRegister;
    GetMissionUseCase& getMission;
    MissionActionUseCase& missionAction;
    MissionCompleteUseCase& missionComplete;
    MissionFailedUseCase& missionFailed;
    GetExchangeInfoDetailUseCase& exchangeInfoDetail;
    ExchangePointUseCase& exchangePoint;
    GetExchangeHistoryUseCase& exchangeHistory;
    ExchangeCodeUseCase& exchangeCode;
    PointHistoryUseCase& pointHistory;
  };
  explicit PointSystemController(UseCases useCases) : _u(useCases) {}

  kit::Task<bool> RegisterUser(kit::CancellationToken cancel) override;
  kit::Task<Missions> GetMission(kit::CancellationToken cancel) override;
  // No option data can be given here; an attempt named by the caller goes through
  // MissionPrizeController, which holds the use cases directly.
  kit::Task<bool> MissionAction(int missionId, int missionNumber, kit::CancellationToken cancel) override;
  kit::Task<bool> MissionComplete(int missionId, int missionNumber, kit::CancellationToken cancel) override;
  kit::Task<bool> MissionFailed(int missionId, int missionNumber, kit::CancellationToken cancel) override;
  kit::Task<bool> GetExchangeInfoDetail(int exchangeId, kit::CancellationToken cancel) override;
  kit::Task<bool> ExchangePoint(int exchangeInfoId, int point, kit::CancellationToken cancel) override;
  kit::Task<bool> ExchangeHistory(kit::CancellationToken cancel) override;
  kit::Task<bool> ExchangeCode(kit::CancellationToken cancel) override;
  kit::Task<bool> PointHistory(kit::CancellationToken cancel) override;

 private:
  UseCases _u;
};

}  // namespace zorbel
