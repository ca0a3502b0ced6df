#pragma once
// Optional hook that enciphers whole request bodies and deciphers whole
// response texts. No endpoint is given one today; the translators accept it.
#include <string>

namespace Qz::PointSystem::Shared {

class ICipherEngine {
 public:
  virtual ~ICipherEngine() = default;
  virtual std::string Encrypt(const std::string& plainText) = 0;
  virtual std::string Decrypt(const std::string& cipherText) = 0;
};

}  // namespace Qz::PointSystem::Shared
