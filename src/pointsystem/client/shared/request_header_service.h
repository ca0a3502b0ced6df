#pragma once
// Makes the header list of a request.
#include "pointsystem/client/shared/ps_server_request.h"

namespace Qz::PointSystem::Shared {

class IRequestHeaderService {
 public:
  virtual ~IRequestHeaderService() = default;
  virtual HeaderInfo CreateHeader() const = 0;
};

// ("Content-Type", "application/json"): the one header every request carries.
class DefaultRequestHeaderService : public IRequestHeaderService {
 public:
  HeaderInfo CreateHeader() const override;
};

// ("Content-Type", "text/plain") for enciphered bodies; no request uses it.
class CipherRequestHeaderService : public IRequestHeaderService {
 public:
  HeaderInfo CreateHeader() const override;
};

}  // namespace Qz::PointSystem::Shared
