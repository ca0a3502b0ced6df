#pragma once
// The user's identity at the service: a random UUID text made by the client
// and kept in the key-value store under "Qz_PS_ClientToken".
#include <cstddef>
#include <memory>
#include <string>

namespace Qz::PointSystem {

class IClientTokenRepository {
 public:
  virtual ~IClientTokenRepository() = default;
  virtual void Save(const std::string& clientToken) = 0;
  // "" when no token was ever saved.
  virtual std::string Load() const = 0;
};

// On kit::PlayerPrefs. Save writes and commits the store at once, so a token
// that went out with a request survives a crash.
class ClientTokenRepository : public IClientTokenRepository {
 public:
  static constexpr const char* kKey = "Qz_PS_ClientToken";
  void Save(const std::string& clientToken) override;
  std::string Load() const override;
};

class IClientTokenDomain {
 public:
  virtual ~IClientTokenDomain() = default;
  // A new lowercase 8-4-4-4-12 UUID text; not saved.
  virtual std::string Create() const = 0;
  virtual std::string Load() const = 0;
  virtual void Save(const std::string& clientToken) = 0;
};

class ClientTokenDomain : public IClientTokenDomain {
 public:
  // The longest token (and player id) the service registers. A longer one
  // is refused at every registration, so the player could never get in.
  static constexpr std::size_t kMaxBytes = 128;
  // A stored token that can be sent: not empty and not over kMaxBytes.
  static bool IsSendable(const std::string& clientToken) {
    return !clientToken.empty() && clientToken.size() <= kMaxBytes;
  }

  explicit ClientTokenDomain(std::shared_ptr<IClientTokenRepository> repository) : _repository(std::move(repository)) {}
  std::string Create() const override;
  // The stored token; "" when none is stored or the stored one cannot be
  // sent (one line says so), so that the next registration makes and stores
  // a fresh one as on a first start.
  std::string Load() const override;
  void Save(const std::string& clientToken) override { _repository->Save(clientToken); }

 private:
  std::shared_ptr<IClientTokenRepository> _repository;
};

class ClientTokenMaker {
 public:
  std::shared_ptr<ClientTokenDomain> Make() const;
};

}  // namespace Qz::PointSystem
