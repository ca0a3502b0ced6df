/*
 * Serves builds without a browser page: RunPage logs an error and returns 1.
 */
#include "kit/automation/page_channel.h"

#include "kit/log/log.h"

namespace kit {

bool InBrowserPage() { return false; }

int RunPage(Engine&, AutomationChannel&, bool) {
  kit::log::Error("automation: there is no page outside the browser build");
  return 1;
}

}  // namespace kit
