#pragma once
#include <string>

namespace zorbel {

class IUserController {
 public:
  virtual ~IUserController() = default;
  // The server's user id in decimal; "" before the first registration of the run.
  virtual std::string GetUserId() const = 0;
  // The last balance the server reported.
  virtual int GetUserPoint() const = 0;
};

}  // namespace zorbel
