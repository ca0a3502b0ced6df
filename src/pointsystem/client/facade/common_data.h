#pragma once
// The values every request carries: the app's id and token from the current
// settings and the user's client token ("" before registration).
#include <string>
#include <utility>

namespace Qz::PointSystem {

class CommonData {
 public:
  int AppId() const { return _appId; }
  const std::string& AppToken() const { return _appToken; }
  const std::string& ClientToken() const { return _clientToken; }
  bool HasClientToken() const { return !_clientToken.empty(); }

  void SetIdAndToken(int appId, std::string appToken) {
    _appId = appId;
    _appToken = std::move(appToken);
  }
  void SetClientToken(std::string clientToken) { _clientToken = std::move(clientToken); }

 private:
  int _appId = 0;
  std::string _appToken;
  std::string _clientToken;
};

}  // namespace Qz::PointSystem
