#pragma once
// Fails a mission with the option data of its first running occurrence; the
// sequence form leaves the step where it is (the mission is tried again).
#include <string>

#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/mission/mission_service.h"

namespace zorbel::screens {

class IFailMission {
 public:
  virtual ~IFailMission() = default;
  virtual kit::Task<PsResult> Drive(int missionId, kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> Drive(std::string missionSequenceKey, kit::CancellationToken token) = 0;
};

class FailMission : public IFailMission {
 public:
  FailMission(Qz::PointSystem::IQzPointSystemRequest& request, MissionSettings& settings)
      : _request(request), _settings(settings) {}
  kit::Task<PsResult> Drive(int missionId, kit::CancellationToken token) override;
  kit::Task<PsResult> Drive(std::string missionSequenceKey, kit::CancellationToken token) override;

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  MissionSettings& _settings;
};

}  // namespace zorbel::screens
