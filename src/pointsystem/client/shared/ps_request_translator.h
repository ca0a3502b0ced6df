#pragma once
// Turns a request record into a prepared POST exchange.
#include <memory>
#include <string>

#include "kit/json/json_record.h"
#include "pointsystem/client/shared/cipher_engine.h"
#include "pointsystem/client/shared/ps_server_request.h"
#include "pointsystem/client/shared/request_consts.h"
#include "pointsystem/client/shared/request_header_service.h"

namespace Qz::PointSystem::Shared {

template <class T>
class IPSRequestTranslator {
 public:
  virtual ~IPSRequestTranslator() = default;
  // A new request without callbacks.
  virtual PSServerRequestPtr Translate(const T& request) const = 0;
};

template <class T>
class PSRequestTranslator : public IPSRequestTranslator<T> {
 public:
  // `cipher` may be null: the body then travels as plain JSON.
  explicit PSRequestTranslator(std::shared_ptr<ICipherEngine> cipher = nullptr)
      : _cipher(std::move(cipher)), _headerService(std::make_unique<DefaultRequestHeaderService>()) {}

  PSServerRequestPtr Translate(const T& request) const override {
    // Compact JSON in the record's declared key order.
    std::string body = kit::ToJson(request);
    if (_cipher) body = _cipher->Encrypt(body);
    return std::make_shared<PSServerRequest>(std::string(WebRequestMethodType::POST), _headerService->CreateHeader(),
                                             request.Url(), std::move(body));
  }

 private:
  std::shared_ptr<ICipherEngine> _cipher;
  std::unique_ptr<IRequestHeaderService> _headerService;
};

}  // namespace Qz::PointSystem::Shared
