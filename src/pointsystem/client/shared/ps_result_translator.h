#pragma once
// Turns the text of an answer into its typed envelope.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kit/json/json_record.h"
#include "pointsystem/client/shared/api_result_dto.h"
#include "pointsystem/client/shared/cipher_engine.h"

namespace Qz::PointSystem::Shared {

template <class T>
class IPSResultTranslator {
 public:
  virtual ~IPSResultTranslator() = default;
  // Empty, with a one-line reason in `error`, when the text is not an
  // envelope: not JSON, not an object, or an error_code that is not an
  // integer. Missing keys keep their defaults and unknown keys are ignored.
  virtual std::optional<ApiResultDto<T>> Translate(const std::string& text, std::string* error = nullptr) const = 0;
};

template <class T>
class PSResultTranslator : public IPSResultTranslator<T> {
 public:
  explicit PSResultTranslator(std::shared_ptr<ICipherEngine> cipher = nullptr) : _cipher(std::move(cipher)) {}

  std::optional<ApiResultDto<T>> Translate(const std::string& text, std::string* error = nullptr) const override {
    const std::string plain = _cipher ? _cipher->Decrypt(text) : text;
    auto json = kit::ParseJson(plain, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) return Fail(error, "answer is not a JSON object");
    // A code of the wrong type must not pass for success.
    auto code = json->find("error_code");
    if (code != json->end() && !code->is_null() && !IsInt32(*code)) {
      return Fail(error, "error_code is not a 32-bit integer");
    }
    ApiResultDto<T> result;
    kit::FromJsonValue(*json, result);
    return result;
  }

 private:
  static bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= 0x7fffffffu;
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
  }

  static std::optional<ApiResultDto<T>> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
  }

  std::shared_ptr<ICipherEngine> _cipher;
};

}  // namespace Qz::PointSystem::Shared
