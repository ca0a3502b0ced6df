#include "app/development_clock.h"

#include <cstdio>

#include "app/app_context.h"
#include "app/build_settings.h"

namespace zorbel {

const DevelopmentClock& DevelopmentClock::ForRun() {
  static const DevelopmentClock clock = [] {
    long hours = AppContext::Current().clock_offset_hours;
    if (hours != 0 && !BuildSettings::Current().is_development) {
      std::fputs("zorbel: --clock-offset-hours is ignored outside development builds\n", stderr);
      hours = 0;
    }
    if (hours != 0) std::fprintf(stderr, "zorbel: point-system clock moved by %ld hours\n", hours);
    return DevelopmentClock(std::chrono::hours{hours});
  }();
  return clock;
}

}  // namespace zorbel
