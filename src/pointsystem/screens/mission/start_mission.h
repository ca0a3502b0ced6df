/*
 * Declares the start step in an id form and a sequence form, both ending in the same mission
 * action. The interface always asks for the reject flag; the concrete class adds short forms that
 * pass false.
 */
#pragma once
// Starts a server mission (a mission action tagged with fresh option data);
// with `isRejectOccurence` it first fails every running occurrence.
#include <string>

#include "pointsystem/screens/common/ps_result.h"
#include "pointsystem/screens/mission/mission_service.h"

namespace zorbel::screens {

class IStartMission {
 public:
  virtual ~IStartMission() = default;
  virtual kit::Task<PsResult> Drive(int missionId, kit::CancellationToken token, bool isRejectOccurence) = 0;
  virtual kit::Task<PsResult> Drive(std::string missionSequenceKey, kit::CancellationToken token,
                                    bool isRejectOccurence) = 0;
};

// The request and settings are not owned and must outlive this object and its running tasks. The
// same two also serve the inner MissionService, which lists the running occurrences.
class StartMission : public IStartMission {
 public:
  StartMission(Qz::PointSystem::IQzPointSystemRequest& request, MissionSettings& settings)
      : _request(request), _settings(settings), _service(request, settings) {}
  kit::Task<PsResult> Drive(int missionId, kit::CancellationToken token, bool isRejectOccurence) override;
  kit::Task<PsResult> Drive(std::string missionSequenceKey, kit::CancellationToken token,
                            bool isRejectOccurence) override;
  // An overload of the concrete class only; through IStartMission the flag has to be given.
  kit::Task<PsResult> Drive(int missionId, kit::CancellationToken token) { return Drive(missionId, token, false); }
  kit::Task<PsResult> Drive(std::string missionSequenceKey, kit::CancellationToken token) {
    return Drive(std::move(missionSequenceKey), token, false);
  }

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  MissionSettings& _settings;
  // Held by value, but it stores references to the same request and settings, so sequence lookups
  // see the same steps.
  MissionService _service;
};

}  // namespace zorbel::screens
