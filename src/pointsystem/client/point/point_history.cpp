/*
 * Sends the query for the user's mission history with its three filters, and builds the sender
 * with its own gateway on the shared client.
 */
#include "pointsystem/client/point/point_history.h"

#include <utility>

namespace Qz::PointSystem::PointHistory {

// optionData and status are adjacent strings, so swapping them compiles and filters by the wrong
// values.
kit::Routine SendPointHistory::Drive(int appId, std::string appToken, std::string clientToken, int missionId,
                                     std::string optionData, std::string status,
                                     Gateway::SuccessCallback successCallback,
                                     Shared::RequestErrorCallback reqErrorCallback,
                                     Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  PointHistoryRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  // The filters are stored as given: a missionId of 0 or an empty status is set in the request
  // like any other value, not skipped here.
  request.mission_id = missionId;
  request.option_data = std::move(optionData);
  request.status = std::move(status);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendPointHistory> PointHistoryMaker::Make() const {
  return std::make_shared<SendPointHistory>(
      std::make_shared<Shared::PSGenericGateway<PointHistoryRequest, SendPointHistory::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<PointHistoryRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendPointHistory::Result>>()));
}

}  // namespace Qz::PointSystem::PointHistory
