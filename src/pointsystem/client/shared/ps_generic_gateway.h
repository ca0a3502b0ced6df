#pragma once
// Ties a request translator, the server client and a result translator into
// one send that ends in exactly one of three handlers.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "kit/routine/task.h"
#include "pointsystem/client/shared/point_system_error.h"
#include "pointsystem/client/shared/ps_request_error.h"
#include "pointsystem/client/shared/ps_request_translator.h"
#include "pointsystem/client/shared/ps_result_translator.h"
#include "pointsystem/client/shared/server_client.h"

namespace Qz::PointSystem::Shared {

using RequestErrorCallback = std::function<void(const PSRequestError&)>;
using PointSystemErrorCallback = std::function<void(PointSystemErrorCode)>;

template <class TRequest, class TResult>
class IPSGenericGateway {
 public:
  using SuccessCallback = std::function<void(const TResult&)>;
  virtual ~IPSGenericGateway() = default;
  virtual kit::Routine Send(TRequest request, SuccessCallback successCallback, RequestErrorCallback reqErrorCallback,
                            PointSystemErrorCallback psErrorCallback) = 0;
};

template <class TRequest, class TResult>
class PSGenericGateway : public IPSGenericGateway<TRequest, TResult> {
 public:
  using SuccessCallback = typename IPSGenericGateway<TRequest, TResult>::SuccessCallback;

  PSGenericGateway(std::shared_ptr<IServerClient> client, std::shared_ptr<IPSRequestTranslator<TRequest>> reqTranslator,
                   std::shared_ptr<IPSResultTranslator<TResult>> rsltTranslator)
      : _client(std::move(client)),
        _reqTranslator(std::move(reqTranslator)),
        _rsltTranslator(std::move(rsltTranslator)) {}

  // Outcomes: successCallback(data) for a usable envelope with error_code 0
  // (or none); psErrorCallback(code) for a non-zero code; reqErrorCallback for
  // a transport failure, an HTTP status of 400 or above, and an answer whose
  // text is not an envelope (the status it came with, and the reason).
  kit::Routine Send(TRequest request, SuccessCallback successCallback, RequestErrorCallback reqErrorCallback,
                    PointSystemErrorCallback psErrorCallback) override {
    auto client = _client;
    PSServerRequestPtr serverRequest = _reqTranslator->Translate(request);
    serverRequest->SetCallbacks(
        MakeSuccessHandler(serverRequest, std::move(successCallback), reqErrorCallback, std::move(psErrorCallback)),
        reqErrorCallback);
    co_await client->Request(serverRequest);
  }

 private:
  PSServerRequest::SuccessHandler MakeSuccessHandler(const PSServerRequestPtr& serverRequest, SuccessCallback onSuccess,
                                                     RequestErrorCallback onRequestError,
                                                     PointSystemErrorCallback onPointSystemError) const {
    // Weak: the handler lives inside the request it refers to.
    std::weak_ptr<PSServerRequest> weak = serverRequest;
    return
        [translator = _rsltTranslator, weak, onSuccess, onRequestError, onPointSystemError](const std::string& text) {
          std::string reason;
          auto result = translator->Translate(text, &reason);
          if (!result) {
            auto request = weak.lock();
            const int status = request ? request->LastStatus() : PSRequestError::kNoResponse;
            if (onRequestError) onRequestError(PSRequestError(request, "invalid answer: " + reason, status));
            return;
          }
          if (result->HasPointSystemError()) {
            if (onPointSystemError) onPointSystemError(static_cast<PointSystemErrorCode>(result->ErrorCode()));
            return;
          }
          if (onSuccess) onSuccess(result->Data());
        };
  }

  std::shared_ptr<IServerClient> _client;
  std::shared_ptr<IPSRequestTranslator<TRequest>> _reqTranslator;
  std::shared_ptr<IPSResultTranslator<TResult>> _rsltTranslator;
};

}  // namespace Qz::PointSystem::Shared
