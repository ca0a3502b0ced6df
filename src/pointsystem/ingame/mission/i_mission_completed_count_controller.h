#pragma once
// How many missions of a key the player has claimed (the index of its current mission).
#include <string>

namespace zorbel {

class IMissionCompletedCountController {
 public:
  virtual ~IMissionCompletedCountController() = default;
  virtual int GetMissionCompletedCount(const std::string& baseKey) = 0;
};

}  // namespace zorbel
