#pragma once
// Service-level failures: the envelope's non-zero error_code.
#include <cstdint>

namespace Qz::PointSystem::Shared {

// The envelope's error_code as received. Codes other than the named ones are
// carried through unchanged as unnamed values.
enum class PointSystemErrorCode : std::int32_t {
  RequestError = 11,
  NotFoundData = 22,
};

class PointSystemError {
 public:
  explicit PointSystemError(PointSystemErrorCode errorCode) : _errorCode(errorCode) {}
  PointSystemErrorCode ErrorCode() const { return _errorCode; }

 private:
  PointSystemErrorCode _errorCode;
};

}  // namespace Qz::PointSystem::Shared
