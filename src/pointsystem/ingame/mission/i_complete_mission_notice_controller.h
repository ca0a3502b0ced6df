#pragma once
// A cleared row announces itself (the game's mission-complete banner).
#include <string>

namespace zorbel {

class ICompleteMissionNoticeController {
 public:
  virtual ~ICompleteMissionNoticeController() = default;
  virtual void Notice(const std::string& description, int missionNumber, int clearCondition) = 0;
};

}  // namespace zorbel
