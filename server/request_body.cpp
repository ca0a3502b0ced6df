/*
 * Checks a JSON body in stages and then hands out typed fields from it. The constructor tests
 * size, nesting and JSON shape, cheapest first, and leaves at the first failure. The getters go
 * through one lookup that works only on an object, and return zero or an empty string on failure.
 * Those are also legal values, so the caller must ask Ok() after its last read before using them.
 */
#include "server/request_body.h"

#include <limits>

namespace zorbel::server {

namespace {

// Rejects deep nesting before parsing, so no recursive step ever sees it.
bool NestingWithin(std::string_view text, int max_depth) {
  // Brackets inside string literals must not count, so quotes and backslashes are tracked: in
  // "a\"[" the escaped quote does not end the string.
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') in_string = true;
    if (c == '{' || c == '[') {
      // With a limit of 16, the seventeenth open bracket is refused.
      if (++depth > max_depth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

}  // namespace

RequestBody::RequestBody(std::string_view text) {
  if (text.size() > kMaxBodyBytes) {
    Refuse("body too large");
    return;
  }
  if (!NestingWithin(text, kMaxDepth)) {
    Refuse("body nested too deeply");
    return;
  }
  json_ = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json_.is_discarded()) {
    Refuse("body is not JSON");
  } else if (!json_.is_object()) {
    Refuse("body is not a JSON object");
  }
}

void RequestBody::Refuse(std::string problem) {
  // The first problem stays, so later failures cannot hide the cause.
  if (problem_.empty()) problem_ = std::move(problem);
}

const nlohmann::json* RequestBody::Field(const char* key) {
  // After a refusal in the constructor json_ is no object, and the recorded problem already says
  // why.
  if (!json_.is_object()) return nullptr;
  auto it = json_.find(key);
  if (it == json_.end()) {
    Refuse(std::string("missing field ") + key);
    return nullptr;
  }
  return &*it;
}

std::int32_t RequestBody::Int(const char* key) {
  const nlohmann::json* value = Field(key);
  if (!value) return 0;
  // The parser stores non-negative integers as unsigned and is_number_integer() is true for both
  // kinds, so this test comes first. 2147483648 fails the range check and drops to the refusal
  // below.
  if (value->is_number_unsigned()) {
    auto v = value->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return static_cast<std::int32_t>(v);
    }
  } else if (value->is_number_integer()) {
    auto v = value->get<std::int64_t>();
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(v);
    }
  }
  Refuse(std::string("field ") + key + " is not a 32-bit integer");
  return 0;
}

std::string RequestBody::String(const char* key, size_t max_bytes) {
  const nlohmann::json* value = Field(key);
  if (!value) return {};
  if (!value->is_string()) {
    Refuse(std::string("field ") + key + " is not a string");
    return {};
  }
  const auto& text = value->get_ref<const std::string&>();
  // Counts bytes, not characters, so a UTF-8 character may use up several.
  if (text.size() > max_bytes) {
    Refuse(std::string("field ") + key + " is too long");
    return {};
  }
  return text;
}

}  // namespace zorbel::server
