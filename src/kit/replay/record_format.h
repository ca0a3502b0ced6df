#pragma once
// The record of a run (docs/record-format.md): one JSON header line, then
// one line per record, "<crc32 of the JSON, 8 hex digits> <JSON object>".
// Records of a frame come before its frame mark {"t":"f","n":N}; a record
// whose writer was killed ends after its last whole frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kit::replay {

inline constexpr const char* kFormatName = "zorbel-record";
inline constexpr int kFormatVersion = 1;

// One record line, newline included.
std::string EncodeRecordLine(const nlohmann::ordered_json& record);
// The record of one line (without its newline); nullopt and the reason when
// its checksum or its JSON is wrong.
std::optional<nlohmann::json> DecodeRecordLine(std::string_view line, std::string* error);

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Bytes in a record: {"b": text} when they are UTF-8, else {"b64": base64}.
void PutBytes(nlohmann::ordered_json& record, std::string_view bytes);
std::string GetBytes(const nlohmann::json& record);

// Lower-case hex SHA-256 of `bytes`.
std::string Sha256Hex(std::string_view bytes);

}  // namespace kit::replay
