#pragma once
// A point-service request body: one JSON object with typed fields. Reading a
// field that is missing, of the wrong type or out of range marks the body as
// malformed; the caller answers error 11 with the first problem found.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zorbel::server {

class RequestBody {
 public:
  // Longest accepted body text and string field, and deepest accepted nesting.
  static constexpr size_t kMaxBodyBytes = 64 * 1024;
  static constexpr size_t kMaxStringBytes = 256;
  static constexpr int kMaxDepth = 16;

  explicit RequestBody(std::string_view text);

  bool Ok() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }

  // A 32-bit integer field (JSON integer only; 3.0, "3" and true are refused).
  std::int32_t Int(const char* key);
  // A string field of at most max_bytes bytes.
  std::string String(const char* key, size_t max_bytes = kMaxStringBytes);

 private:
  void Refuse(std::string problem);
  const nlohmann::json* Field(const char* key);

  nlohmann::json json_;
  std::string problem_;
};

}  // namespace zorbel::server
