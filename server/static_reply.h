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

// A seed file that must hold one JSON object (JsonT: nlohmann's json or
// ordered_json); false with the reason when it cannot be read or is not one.
template <class JsonT>
bool ReadJsonObjectFile(const std::string& path, JsonT& out, std::string* error) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  out = JsonT::parse(text, nullptr, false);
  if (!out.is_object()) {
    if (error) *error = path + " is not a JSON object";
    return false;
  }
  return true;
}

}  // namespace zorbel::server
