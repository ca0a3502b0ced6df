#pragma once
// The region check's answer; only the message is used.
#include <optional>
#include <string>

namespace zorbel {

struct TrackingResponse {
  std::string country_code;
  std::string state_name;
  std::string city_name;
  std::string postal_code;
  std::string message;

  // The answer, or nothing when the text is not a JSON object (or is nested
  // too deeply to read). Members that are missing or not strings stay empty.
  static std::optional<TrackingResponse> Parse(const std::string& text);
  // The message, trimmed of white space, is not empty.
  bool HasMessage() const;
};

}  // namespace zorbel
