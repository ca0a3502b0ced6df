/*
 * Closes a mission attempt with rejection: Drive moves its arguments into a request and awaits the
 * gateway, while Make assembles that gateway from a client and two translators.
 */
#include "pointsystem/client/mission/mission_failed.h"

#include <utility>

namespace Qz::PointSystem::MissionFailed {

kit::Routine SendMissionFailed::Drive(int appId, std::string appToken, std::string clientToken, int missionId,
                                      std::string optionData, Gateway::SuccessCallback successCallback,
                                      Shared::RequestErrorCallback reqErrorCallback,
                                      Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  MissionFailedRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  request.mission_id = missionId;
  request.option_data = std::move(optionData);
  // The request and the callbacks are moved from here on, so code added after the await must not
  // use them.
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

// Each call creates a new gateway and new translators; the client is the one part taken from the
// maker.
std::shared_ptr<SendMissionFailed> MissionFailedMaker::Make() const {
  return std::make_shared<SendMissionFailed>(
      std::make_shared<Shared::PSGenericGateway<MissionFailedRequest, SendMissionFailed::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<MissionFailedRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendMissionFailed::Result>>()));
}

}  // namespace Qz::PointSystem::MissionFailed
