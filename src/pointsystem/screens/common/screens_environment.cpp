/*
 * Holds the one environment shared by the package, built with its defaults on the first call.
 */
#include "pointsystem/screens/common/screens_environment.h"

namespace zorbel::screens {

// A function-local static is constructed once, even with concurrent first calls; changes to its
// fields afterwards are not synchronised.
ScreensEnvironment& ScreensEnvironment::Current() {
  static ScreensEnvironment environment;
  return environment;
}

}  // namespace zorbel::screens
