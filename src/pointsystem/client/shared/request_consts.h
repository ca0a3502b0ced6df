#pragma once
// Header names, header values and methods of the service's requests. Requests
// use only "Content-Type: application/json" and POST; the rest is defined for
// completeness of the wire vocabulary.
#include <string_view>

namespace Qz::PointSystem::Shared {

struct RequestHeaderKeys {
  static constexpr std::string_view ContentType = "Content-Type";
  static constexpr std::string_view Authorization = "Authorization";
};

struct RequestHeaderValues {
  static constexpr std::string_view ApplicationJson = "application/json";
  static constexpr std::string_view TextPlain = "text/plain";
};

struct WebRequestMethodType {
  static constexpr std::string_view GET = "GET";
  static constexpr std::string_view POST = "POST";
  static constexpr std::string_view PUT = "PUT";
};

enum class PSRequestHeaderType : int { Default = 0, Cipher = 1 };

}  // namespace Qz::PointSystem::Shared
