#pragma once
// The point-service user as this run knows it: the server's user id in
// decimal ("" before registration) and the last known balance.
#include <string>

namespace zorbel {

class UserEntity {
 public:
  const std::string& UserId() const { return _userId; }
  int Point() const { return _point; }
  void SetUserId(std::string userId) { _userId = std::move(userId); }
  void SetPoint(int point) { _point = point; }

 private:
  std::string _userId;
  int _point = 0;
};

}  // namespace zorbel
