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
  // Starts the SDK as far as the game needs it when no decision could be
  // had (the region check failed): nothing is tracked or personalised, and
  // the switch stays undecided (OptedIn() none) for the run.
  virtual kit::Task<> InitUndecided() = 0;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
  // For the automation state: the tool's name and its last switch (none
  // before the first).
  virtual std::string Name() const = 0;
  virtual std::optional<bool> OptedIn() const = 0;
};

}  // namespace zorbel
