/*
 * Asks for the user's expiring points with just the app id and tokens, and builds the sender that
 * does so over the shared client.
 */
#include "pointsystem/client/point/expired_due_date.h"

#include <utility>

namespace Qz::PointSystem::ExpiredDueDate {

kit::Routine SendExpiredDueDate::Drive(int appId, std::string appToken, std::string clientToken,
                                       Gateway::SuccessCallback successCallback,
                                       Shared::RequestErrorCallback reqErrorCallback,
                                       Shared::PointSystemErrorCallback psErrorCallback) const {
  // Copying the shared pointer first means a sender dropped by its owner during the wait does not
  // take the gateway with it.
  auto gateway = _gateway;
  ExpiredDueDateRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  // The outcome is reported through the callbacks; the awaited call yields no value that this
  // routine uses.
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendExpiredDueDate> ExpiredDueDateMaker::Make() const {
  return std::make_shared<SendExpiredDueDate>(
      std::make_shared<Shared::PSGenericGateway<ExpiredDueDateRequest, SendExpiredDueDate::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<ExpiredDueDateRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendExpiredDueDate::Result>>()));
}

}  // namespace Qz::PointSystem::ExpiredDueDate
