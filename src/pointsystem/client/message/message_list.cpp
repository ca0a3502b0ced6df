/*
 * Fetches the app's messages: Drive fills a request and awaits the gateway that Make put together,
 * and the outcome reaches the caller only through the callbacks.
 */
#include "pointsystem/client/message/message_list.h"

#include <utility>

namespace Qz::PointSystem::MessageList {

kit::Routine SendMessageList::Drive(int appId, Gateway::SuccessCallback successCallback,
                                    Shared::RequestErrorCallback reqErrorCallback,
                                    Shared::PointSystemErrorCallback psErrorCallback) const {
  // The copy lives in the coroutine frame, so once suspended the routine no longer reads the
  // sender's member.
  auto gateway = _gateway;
  // This body carries no app token or client token, so the call does not depend on a registered
  // user.
  MessageListRequest request;
  request.app_id = appId;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendMessageList> MessageListMaker::Make() const {
  return std::make_shared<SendMessageList>(
      std::make_shared<Shared::PSGenericGateway<MessageListRequest, SendMessageList::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<MessageListRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendMessageList::Result>>()));
}

}  // namespace Qz::PointSystem::MessageList
