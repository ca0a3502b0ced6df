/*
 * Turns records into checksummed text lines and back, with the helpers that carry arbitrary bytes
 * inside JSON. Writing dumps the object on one line and puts the CRC of exactly that text before
 * it; reading checks the CRC before it parses anything. Bytes go in as plain text when JSON can
 * hold them unchanged and as Base64 otherwise, and GetBytes undoes either form. The functions
 * share no state, so they can be called in any order.
 */
#include "kit/replay/record_format.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <cstdio>

namespace kit::replay {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kBase64: 'b' gives 27. Anything else gives -1, '=' included, so the decoder must
// deal with padding before it calls this.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

// The compact dump escapes line breaks inside strings, so a record stays on one line. Invalid
// UTF-8 is replaced instead of throwing, and the checksum covers the text after that replacement
// but not the final newline.
std::string EncodeRecordLine(const nlohmann::ordered_json& record) {
  std::string json = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x ", Crc32(json));
  return std::string(crc) + json + "\n";
}

std::optional<nlohmann::json> DecodeRecordLine(std::string_view line, std::string* error) {
  // Ten is the least length: eight digits, the space and one character of JSON.
  if (line.size() < 10 || line[8] != ' ') {
    *error = "not a record line (it should start with an 8-digit checksum)";
    return std::nullopt;
  }
  std::uint32_t expected = 0;
  for (char c : line.substr(0, 8)) {
    // Only lower-case digits are taken, as the encoder's %08x writes them. "0000001f" builds up to
    // 1 * 16 + 15 = 31.
    int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (v < 0) {
      *error = "not a record line (its checksum is not hexadecimal)";
      return std::nullopt;
    }
    expected = expected * 16 + static_cast<std::uint32_t>(v);
  }
  std::string_view json = line.substr(9);
  // Checked before parsing, so a damaged line is reported as damage and not as odd JSON.
  if (Crc32(json) != expected) {
    *error = "its checksum does not match (the line is damaged)";
    return std::nullopt;
  }
  nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
  // Callers may read "t" as a string without checking again; the record reader does.
  if (record.is_discarded() || !record.is_object() || !record.contains("t") || !record["t"].is_string()) {
    *error = "its checksum matches but it is not a record object";
    return std::nullopt;
  }
  return record;
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts through uint8_t keep bytes above 0x7f from being sign-extended over their
    // neighbours.
    std::uint32_t v = (std::uint32_t(std::uint8_t(bytes[i])) << 16) | (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) |
                      std::uint8_t(bytes[i + 2]);
    for (int s : {18, 12, 6, 0}) out.push_back(kBase64[(v >> s) & 63]);
  }
  // One or two bytes are left over, padded to a full group: "M" becomes "TQ==" and "Ma" becomes
  // "TWE=".
  if (i < bytes.size()) {
    std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
    out.push_back(kBase64[(v >> 18) & 63]);
    out.push_back(kBase64[(v >> 12) & 63]);
    out.push_back(i + 1 < bytes.size() ? kBase64[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Padding counts only in the last two places of the last group. A '=' elsewhere reaches
      // Base64Value and fails, and so does a character after padding, as in "TQ=A".
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0 || (v[k] = Base64Value(c)) < 0) return std::nullopt;
    }
    std::uint32_t word = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) | (std::uint32_t(v[2]) << 6) |
                         std::uint32_t(v[3]);
    out.push_back(static_cast<char>((word >> 16) & 0xff));
    // Each '=' stands for one byte less, so "TQ==" gives one byte and "TWE=" two.
    if (pad < 2) out.push_back(static_cast<char>((word >> 8) & 0xff));
    if (pad < 1) out.push_back(static_cast<char>(word & 0xff));
  }
  return out;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    // The lead byte sets how many bytes follow. 0xc0 and 0xc1 could only start overlong forms, and
    // a sequence running past the end is refused before its bytes are read.
    if (extra < 0 || (extra == 1 && c < 0xc2) || i + static_cast<std::size_t>(extra) >= s.size()) return false;
    std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 0x2) return false;
      cp = (cp << 6) | (d & 0x3f);
    }
    // Refuses overlong forms, surrogates and values above 0x10ffff.
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) || (extra == 3 && (cp < 0x10000 || cp > 0x10ffff)))
      return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// The check comes first because the line encoder would replace invalid UTF-8, and the original
// bytes would be lost.
void PutBytes(nlohmann::ordered_json& record, std::string_view bytes) {
  if (IsValidUtf8(bytes))
    record["b"] = std::string(bytes);
  else
    record["b64"] = Base64Encode(bytes);
}

// Returns an empty string when neither field is there or the Base64 is malformed, the same as for
// recorded empty bytes.
std::string GetBytes(const nlohmann::json& record) {
  if (auto b = record.find("b"); b != record.end() && b->is_string()) return b->get<std::string>();
  if (auto b = record.find("b64"); b != record.end() && b->is_string()) return Base64Decode(b->get<std::string>()).value_or("");
  return "";
}

// Writes the high half of each byte first; SHA-256's 32 bytes give 64 digits.
std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

}  // namespace kit::replay
