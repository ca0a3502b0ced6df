#pragma once
// The app's named timers of real time and its pause of game time, as the
// advert manager uses them.
#include <string>

namespace zorbel {

class ITimerService {
 public:
  virtual ~ITimerService() = default;
  // Adds a timer at 0 unless it exists.
  virtual void SetNewTimer(const std::string& name) = 0;
  virtual void ResetTimer(const std::string& name) = 0;
  // Seconds of real time; 0 for unknown names.
  virtual float GetTime(const std::string& name) const = 0;
  // Game time scale to 0, and back to the scale of the start of the run.
  virtual void Pause() = 0;
  virtual void Restart() = 0;
};

}  // namespace zorbel
