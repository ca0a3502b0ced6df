/*
 * Adds the clock's unscaled delta to every named timer on each update, and pauses the game by
 * setting the main clock's time scale to 0, which leaves the timers running.
 */
#include "app/time_manager.h"

#include "kit/time/clock.h"

namespace zorbel {

void TimeManager::Awake() {
  Singleton::Awake();
  if (IsDuplicate()) return;
  // Restart puts this scale back, so it has to be read before anything pauses the clock.
  _defaultTimeScale = kit::Clock::Main().TimeScale();
}

void TimeManager::Update(float) {
  float real = kit::Clock::Main().UnscaledDeltaTime();
  for (auto& [name, seconds] : _timeDict) seconds += real;
}

void TimeManager::SetNewTimer(const std::string& name) { _timeDict.try_emplace(name, 0.0f); }

// Unlike SetNewTimer, this overwrites a running timer; an unknown name is created.
void TimeManager::ResetTimer(const std::string& name) { _timeDict[name] = 0.0f; }

float TimeManager::GetTime(const std::string& name) const {
  auto it = _timeDict.find(name);
  return it == _timeDict.end() ? 0.0f : it->second;
}

void TimeManager::Pause() { kit::Clock::Main().SetTimeScale(0); }

void TimeManager::Restart() { kit::Clock::Main().SetTimeScale(_defaultTimeScale); }

bool TimeManager::IsPausing() const { return kit::Clock::Main().TimeScale() == 0; }

}  // namespace zorbel
