#pragma once
// api/message/list: the app's messages; sent with the app id only.
// Answer: a list of MessageListResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::MessageList {

// The body, keys in this order. Built only by SendMessageList.
struct MessageListRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(MessageListRequest, (int, app_id))
  std::string Url() const override { return std::string(Shared::ApiUrls::MessageList); }
};

struct MessageListResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::MessageList::MessageListResult";
  QZ_PS_RESULT_FIELDS(MessageListResult, (int, message_id, MessageId), (std::string, info_type, InfoType),
                      (std::string, subject, Subject), (std::string, content, Content))
};

using SendMessageList = Shared::EndpointSender<MessageListRequest, std::vector<MessageListResult>>;
using MessageListMaker = Shared::EndpointMaker<SendMessageList>;

}  // namespace Qz::PointSystem::MessageList
