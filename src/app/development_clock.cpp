/*
 * Makes the point system's clock on the first ForRun and keeps it for the run, so the options and
 * build settings must be in place before then. Outside development builds an offset of 24 becomes
 * 0.
 */
#include "app/development_clock.h"
#include "kit/log/log.h"

#include <cstdio>

#include "app/app_context.h"
#include "shared/config/build_settings.h"

namespace zorbel {

const DevelopmentClock& DevelopmentClock::ForRun() {
  static const DevelopmentClock clock = [] {
    long hours = AppContext::Current().clock_offset_hours;
    if (hours != 0 && !BuildSettings::Current().is_development) {
      kit::log::Info("zorbel: --clock-offset-hours is ignored outside development builds");
      hours = 0;
    }
    if (hours != 0) kit::log::Info("zorbel: point-system clock moved by %ld hours", hours);
    return DevelopmentClock(std::chrono::hours{hours});
  }();
  return clock;
}

}  // namespace zorbel
