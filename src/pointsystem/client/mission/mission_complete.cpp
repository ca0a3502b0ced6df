/*
 * Closes a mission attempt with approval: Drive builds the request and awaits the gateway from
 * Make, and whatever comes of it is delivered through the callbacks, since the awaited value is
 * discarded.
 */
#include "pointsystem/client/mission/mission_complete.h"

#include <utility>

namespace Qz::PointSystem::MissionComplete {

// Parameters are taken by value because a coroutine keeps its own copies in its frame; references
// could dangle once the caller returns.
kit::Routine SendMissionComplete::Drive(int appId, std::string appToken, std::string clientToken, int missionId,
                                        std::string optionData, Gateway::SuccessCallback successCallback,
                                        Shared::RequestErrorCallback reqErrorCallback,
                                        Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  MissionCompleteRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  request.mission_id = missionId;
  // This has to be the key the attempt was opened with: one opened as mission 7 with "a" is closed
  // by 7 and "a".
  request.option_data = std::move(optionData);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendMissionComplete> MissionCompleteMaker::Make() const {
  return std::make_shared<SendMissionComplete>(
      std::make_shared<Shared::PSGenericGateway<MissionCompleteRequest, SendMissionComplete::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<MissionCompleteRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendMissionComplete::Result>>()));
}

}  // namespace Qz::PointSystem::MissionComplete
