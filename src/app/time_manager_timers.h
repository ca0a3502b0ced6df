/*
 * Forwards each timer-service call to the TimeManager singleton, which is looked up anew every
 * time, so the adapter keeps no pointer of its own.
 */
#pragma once
// The app's TimeManager as the advert manager's timer service.
#include "ads/mediation/i_timer_service.h"
#include "app/time_manager.h"

namespace zorbel {

class TimeManagerTimers : public ITimerService {
 public:
  void SetNewTimer(const std::string& name) override {
    if (TimeManager* t = TimeManager::Instance()) t->SetNewTimer(name);
  }
  void ResetTimer(const std::string& name) override {
    if (TimeManager* t = TimeManager::Instance()) t->ResetTimer(name);
  }
  float GetTime(const std::string& name) const override {
    TimeManager* t = TimeManager::Instance();
    // Without an instance the time reads as 0, as for an unknown timer, and the other calls do
    // nothing.
    return t ? t->GetTime(name) : 0.0f;
  }
  void Pause() override {
    if (TimeManager* t = TimeManager::Instance()) t->Pause();
  }
  void Restart() override {
    if (TimeManager* t = TimeManager::Instance()) t->Restart();
  }
};

}  // namespace zorbel
