#pragma once
// Hashes, random identifiers and masking for credentials. Client tokens and app
// secrets are stored only as SHA-256 digests and never logged; a log line names
// a caller by the first characters of such a digest.
#include <string>
#include <string_view>

namespace zorbel::server {

class Hashing {
 public:
  // Lowercase hexadecimal SHA-256 of the bytes.
  static std::string Sha256Hex(std::string_view bytes);
  // SHA-256 of salt + ":" + secret, as stored for app secrets.
  static std::string SaltedHash(std::string_view salt, std::string_view secret);
  // bytes random bytes from the system generator, as lowercase hexadecimal.
  static std::string RandomHex(size_t bytes);
  // A random version-4 UUID text (36 characters, lowercase).
  static std::string RandomUuid();
  // Equality that takes the same time wherever the texts differ.
  static bool SameText(std::string_view a, std::string_view b);
  // "#" + 8 hexadecimal digits of the digest: enough to follow one caller
  // through the log, useless for recovering the value. Empty input gives "-".
  static std::string LogTag(std::string_view secret);
  // A gift code or token shown with all but its last 2 characters hidden.
  static std::string Mask(std::string_view secret);
};

}  // namespace zorbel::server
