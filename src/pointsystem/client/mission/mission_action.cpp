/*
 * Opens a mission attempt: Drive copies its arguments into a request and awaits the gateway wired
 * by Make, handing it the callbacks that report the outcome.
 */
#include "pointsystem/client/mission/mission_action.h"

#include <utility>

namespace Qz::PointSystem::MissionAction {

// appToken, clientToken and optionData are all strings passed by position, so swapping two of them
// still compiles and sends the wrong values.
kit::Routine SendMissionAction::Drive(int appId, std::string appToken, std::string clientToken, int missionId,
                                      std::string optionData, Gateway::SuccessCallback successCallback,
                                      Shared::RequestErrorCallback reqErrorCallback,
                                      Shared::PointSystemErrorCallback psErrorCallback) const {
  // Held in the coroutine frame, this copy serves the send after suspension without another look
  // at the sender's member.
  auto gateway = _gateway;
  MissionActionRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  request.mission_id = missionId;
  request.option_data = std::move(optionData);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendMissionAction> MissionActionMaker::Make() const {
  return std::make_shared<SendMissionAction>(
      std::make_shared<Shared::PSGenericGateway<MissionActionRequest, SendMissionAction::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<MissionActionRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendMissionAction::Result>>()));
}

}  // namespace Qz::PointSystem::MissionAction
