/*
 * Turns bytes into lowercase hexadecimal text, either from OpenSSL's SHA-256 or from its random
 * generator, and compares or shortens secrets for display. The digest functions all go through
 * Sha256Hex, the random ones through RandomBytes, and both end in ToHex. No state is kept between
 * calls.
 */
#include "server/hashing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace zorbel::server {

namespace {

// Writes the high four bits first, so the byte 0xAF becomes "af" and the text is twice as long as
// the data.
std::string ToHex(const unsigned char* data, size_t size) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 0x0f]);
  }
  return out;
}

// Throws instead of returning weak or partly filled bytes; a count of 0 gives an empty vector
// without asking the generator.
std::vector<unsigned char> RandomBytes(size_t count) {
  std::vector<unsigned char> bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    // The system generator failing is not something to serve through.
    throw std::runtime_error("random generator unavailable");
  }
  return bytes;
}

}  // namespace

std::string Hashing::Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  return ToHex(digest, size);
}

std::string Hashing::SaltedHash(std::string_view salt, std::string_view secret) {
  std::string input;
  input.append(salt).append(":").append(secret);
  return Sha256Hex(input);
}

std::string Hashing::RandomHex(size_t bytes) {
  auto data = RandomBytes(bytes);
  return ToHex(data.data(), data.size());
}

std::string Hashing::RandomUuid() {
  auto b = RandomBytes(16);
  // Sets the version and variant bits: 0xff becomes 0x4f here and 0xbf in byte 8, leaving 122
  // random bits.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  std::string hex = ToHex(b.data(), b.size());
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20, 12);
}

bool Hashing::SameText(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both, so the lengths must match first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Hashing::LogTag(std::string_view secret) {
  if (secret.empty()) return "-";
  return "#" + Sha256Hex(secret).substr(0, 8);
}

std::string Hashing::Mask(std::string_view secret) {
  // Showing the last 2 characters of so short a text would reveal it whole; "abcdef" becomes
  // "****ef".
  if (secret.size() <= 2) return std::string(secret.size(), '*');
  return std::string(secret.size() - 2, '*') + std::string(secret.substr(secret.size() - 2));
}

}  // namespace zorbel::server
