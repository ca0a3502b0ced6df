#pragma once
// The server's list of active missions.
#include <vector>

#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class GetMissionUseCase : public PointSystemUseCase {
 public:
  using Missions = std::vector<Qz::PointSystem::MissionGet::MissionGetResult>;
  using PointSystemUseCase::PointSystemUseCase;

  // The list; empty when cancelled before the answer.
  kit::Task<Missions> Drive(kit::CancellationToken cancel);
};

}  // namespace zorbel
