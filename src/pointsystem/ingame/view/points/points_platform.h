#pragma once
// The system services the point views use (clipboard, browser) and the
// canvas height their lists are sized against. Inside the game these are the
// engine's; without an engine (unit tests, tools) the clipboard and opened
// addresses stay inside the process, where tests can read them.
#include "kit/platform/platform.h"

namespace zorbel {

// Lives for the run.
kit::Platform& PointsPlatform();

// Height of the UI canvas in canvas units (1920 for a 9:16 window, and when
// no engine runs).
float PointsCanvasHeight();

}  // namespace zorbel
