/*
 * Asks for the missions offered to the user: Drive sends the app id and both tokens through the
 * gateway built by Make, and a successful answer arrives as a whole list.
 */
#include "pointsystem/client/mission/mission_get.h"

#include <utility>

namespace Qz::PointSystem::MissionGet {

kit::Routine SendMissionGet::Drive(int appId, std::string appToken, std::string clientToken,
                                   Gateway::SuccessCallback successCallback,
                                   Shared::RequestErrorCallback reqErrorCallback,
                                   Shared::PointSystemErrorCallback psErrorCallback) const {
  // Copying the member first means the suspended send relies on the frame's copy.
  auto gateway = _gateway;
  MissionGetRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

// Result is the vector of records, not a single record, so the result translator made here has to
// handle a list.
std::shared_ptr<SendMissionGet> MissionGetMaker::Make() const {
  return std::make_shared<SendMissionGet>(
      std::make_shared<Shared::PSGenericGateway<MissionGetRequest, SendMissionGet::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<MissionGetRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendMissionGet::Result>>()));
}

}  // namespace Qz::PointSystem::MissionGet
