#pragma once
// Named timers of real (unscaled) time, and pausing of the game-time scale.
// The timers keep counting while the scale is 0 (during full-screen adverts).
#include <map>
#include <string>

#include "kit/scene/singleton.h"

namespace zorbel {

class TimeManager : public kit::Singleton<TimeManager> {
 public:
  void Awake() override;
  void Update(float delta_seconds) override;

  void SetNewTimer(const std::string& name);     // adds a timer at 0 unless it exists
  void ResetTimer(const std::string& name);      // back to 0
  float GetTime(const std::string& name) const;  // seconds; 0 for unknown names
  void Pause();
  void Restart();
  bool IsPausing() const;

 private:
  std::map<std::string, float> _timeDict;
  float _defaultTimeScale = 1.0f;
};

}  // namespace zorbel
