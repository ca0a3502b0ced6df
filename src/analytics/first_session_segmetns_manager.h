#pragma once
// Tags first-session players by the biggest ball they show: during the first
// 210 s of real time after installation, a ball of 512, 1024 or 2048 sets the
// first custom dimension to "MAXCube_" + the number.
#include "kit/scene/component.h"
#include "shared/analytics/i_analytics_manager.h"
#include "shared/analytics/i_first_session_segmetns_manager.h"

namespace kit {
class Clock;
}

namespace zorbel {

class AnalyticsManager;

class FirstSessionSegmetnsManager : public kit::Component, public IFirstSessionSegmetnsManager {
 public:
  static constexpr float TIME_LIMIT = 210.0f;
  static constexpr const char* kFirstSessionKey = "isFirstSession_segments";

  FirstSessionSegmetnsManager(AnalyticsManager& analytics, kit::Clock& clock) : _analytics(analytics), _clock(clock) {}

  void Start() override;
  void Update(float) override;
  void SetSegmentsWithChecks(int showCubeNum) override;
  bool CanSetSegments() const { return _countTimer > 0; }
  float SecondsLeft() const { return _countTimer; }

 private:
  AnalyticsManager& _analytics;
  kit::Clock& _clock;
  float _countTimer = 0;
  bool _counting = false;
};

}  // namespace zorbel
