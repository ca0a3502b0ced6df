#pragma once
// Every point-service operation of the game. Each returns a task that ends
// when its use case has its answer (true) or when `cancel` fires first
// (false); a failed request keeps it waiting until a re-send succeeds. Await
// it from a routine, or start it on a scheduler without waiting: the work on
// the answer runs either way. Results are published on the presenters.
#include <vector>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/mission/mission_get.h"

namespace zorbel {

class IPointSystemController {
 public:
  using Missions = std::vector<Qz::PointSystem::MissionGet::MissionGetResult>;
  virtual ~IPointSystemController() = default;

  virtual kit::Task<bool> RegisterUser(kit::CancellationToken cancel = {}) = 0;
  // The server's missions; empty when cancelled first.
  virtual kit::Task<Missions> GetMission(kit::CancellationToken cancel = {}) = 0;
  virtual kit::Task<bool> MissionAction(int missionId, int missionNumber, kit::CancellationToken cancel = {}) = 0;
  virtual kit::Task<bool> MissionComplete(int missionId, int missionNumber, kit::CancellationToken cancel = {}) = 0;
  virtual kit::Task<bool> MissionFailed(int missionId, int missionNumber, kit::CancellationToken cancel = {}) = 0;

  virtual kit::Task<bool> GetExchangeInfoDetail(int exchangeId, kit::CancellationToken cancel = {}) = 0;
  virtual kit::Task<bool> ExchangePoint(int exchangeInfoId, int point, kit::CancellationToken cancel = {}) = 0;
  virtual kit::Task<bool> ExchangeHistory(kit::CancellationToken cancel = {}) = 0;
  virtual kit::Task<bool> ExchangeCode(kit::CancellationToken cancel = {}) = 0;
  virtual kit::Task<bool> PointHistory(kit::CancellationToken cancel = {}) = 0;
};

}  // namespace zorbel
