#pragma once
// api/message/list: the app's messages; sent with the app id only.
// Answer: a list of MessageListResult.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/json/json_record.h"
#include "kit/routine/task.h"
#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/ps_generic_gateway.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/result_text.h"
#include "pointsystem/client/shared/server_client.h"

namespace Qz::PointSystem::MessageList {

// The body, keys in this order. Built only by SendMessageList.
struct MessageListRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::MessageList); }
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("app_id", &MessageListRequest::app_id));
};

struct MessageListResult {
  int message_id = 0;
  std::string info_type;
  std::string subject;
  std::string content;

  int MessageId() const { return message_id; }
  const std::string& InfoType() const { return info_type; }
  const std::string& Subject() const { return subject; }
  const std::string& Content() const { return content; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::MessageList::MessageListResult";
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("message_id", &MessageListResult::message_id),
                                                      kit::JsonField("info_type", &MessageListResult::info_type),
                                                      kit::JsonField("subject", &MessageListResult::subject),
                                                      kit::JsonField("content", &MessageListResult::content));
  static constexpr auto kTextFields = std::make_tuple(Shared::TextField("MessageId", &MessageListResult::message_id),
                                                      Shared::TextField("InfoType", &MessageListResult::info_type),
                                                      Shared::TextField("Subject", &MessageListResult::subject),
                                                      Shared::TextField("Content", &MessageListResult::content));
};

class SendMessageList {
 public:
  using Result = std::vector<MessageListResult>;
  using Gateway = Shared::IPSGenericGateway<MessageListRequest, Result>;
  explicit SendMessageList(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class MessageListMaker {
 public:
  explicit MessageListMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendMessageList> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::MessageList
