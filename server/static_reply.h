#pragma once
// What the file-backed services (data host, region check, house ads) answer,
// independent of the HTTP layer.
#include <string>

namespace zorbel::server {

struct StaticReply {
  int status = 200;
  std::string content_type = "application/json";
  std::string body;

  static StaticReply NotFound(const std::string& what) {
    return {404, "application/json", "{\"error\":\"" + what + "\"}"};
  }
  static StaticReply BadRequest(const std::string& what) {
    return {400, "application/json", "{\"error\":\"" + what + "\"}"};
  }
};

// Whole file as bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace zorbel::server
