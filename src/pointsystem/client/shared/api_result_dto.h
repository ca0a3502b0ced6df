#pragma once
// The response envelope every endpoint answers with: {"error_code": N, "data": T}.
#include <cstdint>

#include "kit/json/json_record.h"

namespace Qz::PointSystem::Shared {

// T is a result record or a std::vector of result records.
template <class T>
struct ApiResultDto {
  int error_code = 0;  // 0 means success
  T data{};

  int ErrorCode() const { return error_code; }
  const T& Data() const { return data; }
  bool HasPointSystemError() const { return error_code != 0; }

  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("error_code", &ApiResultDto::error_code),
                                                      kit::JsonField("data", &ApiResultDto::data));
};

}  // namespace Qz::PointSystem::Shared
