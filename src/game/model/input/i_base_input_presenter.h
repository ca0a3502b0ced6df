#pragma once
#include <string>

namespace zorbel {

// Receives the touch receiver's calls; the identifier is that of the ball
// under the finger, or empty.
class IBaseInputPresenter {
 public:
  virtual ~IBaseInputPresenter() = default;
  virtual void OnTapStart(const std::string& ballUuid) = 0;
  virtual void OnTapping(const std::string& ballUuid) = 0;
  virtual void OnTapEnd(const std::string& ballUuid) = 0;
};

}  // namespace zorbel
