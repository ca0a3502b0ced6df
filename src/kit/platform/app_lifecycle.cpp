/*
 * Stores the pause state first, then publishes pause changes and quits.
 */
#include "kit/platform/app_lifecycle.h"

namespace kit {

void AppLifecycle::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  pause_.OnNext(paused);
}

void AppLifecycle::Quit() { quit_.OnNext({}); }

}  // namespace kit
