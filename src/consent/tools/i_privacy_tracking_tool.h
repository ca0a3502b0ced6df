#pragma once
// One tracking SDK's privacy switch.
#include <optional>
#include <string>

#include "kit/routine/task.h"

namespace zorbel {

class IPrivacyTrackingTool {
 public:
  virtual ~IPrivacyTrackingTool() = default;
  // Applies the decision and starts the SDK; ends when the tool is ready.
  virtual kit::Task<> Init(bool isOptIn) = 0;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
  // For the automation state: the tool's name and its last switch (none
  // before the first).
  virtual std::string Name() const = 0;
  virtual std::optional<bool> OptedIn() const = 0;
};

}  // namespace zorbel
