#pragma once
// The one entry point through which puzzle events advance missions.
#include <string>

namespace zorbel {

class IAdvanceMissionController {
 public:
  virtual ~IAdvanceMissionController() = default;
  // Adds `advance` to the counter of mission key `key` ("merge_ball", ...).
  virtual void Advance(const std::string& key, int advance) = 0;
};

}  // namespace zorbel
