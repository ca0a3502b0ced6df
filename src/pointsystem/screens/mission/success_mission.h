#pragma once
// Completes a mission with the option data of its first running occurrence
// (empty when none runs); the sequence form then advances and stores the step.
#include <string>

#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/mission/mission_repository.h"
#include "pointsystem/screens/mission/mission_service.h"

namespace zorbel::screens {

class ISuccessMission {
 public:
  virtual ~ISuccessMission() = default;
  virtual kit::Task<PsResult> Drive(int missionId, kit::CancellationToken token) = 0;
  virtual kit::Task<PsResult> Drive(std::string missionSequenceKey, kit::CancellationToken token) = 0;
};

class SuccessMission : public ISuccessMission {
 public:
  SuccessMission(Qz::PointSystem::IQzPointSystemRequest& request, MissionSettings& settings,
                 IMissionRepository& repository)
      : _request(request), _settings(settings), _repository(repository) {}
  kit::Task<PsResult> Drive(int missionId, kit::CancellationToken token) override;
  kit::Task<PsResult> Drive(std::string missionSequenceKey, kit::CancellationToken token) override;

  // The option data of the first running occurrence ("" when none); nullopt when cancelled.
  static kit::Task<std::optional<std::string>> FirstOccurrenceOptionData(
      Qz::PointSystem::IQzPointSystemRequest& request, int missionId, kit::CancellationToken token);

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  MissionSettings& _settings;
  IMissionRepository& _repository;
};

}  // namespace zorbel::screens
