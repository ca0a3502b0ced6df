#pragma once
// The package's cached point-service user: id (decimal text, empty until a
// registration answer) and balance.
#include <string>

namespace zorbel::screens {

class QzpsUserEntity {
 public:
  const std::string& UserId() const { return _userId; }
  int Point() const { return _point; }
  void Initialize(std::string userId) { _userId = std::move(userId); }
  void SetPoint(int point) { _point = point; }
  bool HaveEnoughPoint(int amount) const { return _point >= amount; }

 private:
  std::string _userId;
  int _point = 0;
};

}  // namespace zorbel::screens
