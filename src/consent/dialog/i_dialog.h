#pragma once
#include <string>

#include "kit/routine/task.h"

namespace zorbel {

// The consent dialog as the flow sees it.
class IDialog {
 public:
  virtual ~IDialog() = default;
  virtual void SetText(const std::string& messageText, const std::string& developerText) = 0;
  // True for agree.
  virtual kit::Task<bool> WaitConsent() = 0;
};

}  // namespace zorbel
