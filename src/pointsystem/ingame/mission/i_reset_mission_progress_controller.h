#pragma once
#include <string>

namespace zorbel {

class IResetMissionProgressController {
 public:
  virtual ~IResetMissionProgressController() = default;
  // The key's advance count back to 0 (a locked row that unlocked).
  virtual void ResetProgress(const std::string& baseKey) = 0;
};

}  // namespace zorbel
