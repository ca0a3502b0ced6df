/*
 * Derives the opt-out from two settings, automatic logging off and limited data use on, which may
 * arrive in either order. Both setters lift the opt-out before recording where their new value
 * ends it, and set it only after recording, so the call that changes the state is itself
 * journaled.
 */
#include "analytics/sdk/local_social_sdk.h"

#include <algorithm>

namespace zorbel {

void LocalSocialSdk::Record(const std::string& call, nlohmann::ordered_json values) {
  if (!_optedOut) _journal.Record(kName, call, std::move(values));
}

void LocalSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  if (enabled) _optedOut = false;
  Record("set_auto_log_app_events_enabled", {{"enabled", enabled}});
  _autoLog = enabled;
  if (!_autoLog && _limitedDataUse) _optedOut = true;
}

void LocalSocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  const bool ldu = std::find(options.begin(), options.end(), "LDU") != options.end();
  // Options without "LDU" end the opt-out even while automatic logging stays off.
  if (!ldu) _optedOut = false;
  Record("set_data_processing_options", {{"options", options}, {"country", country}, {"state", state}});
  _limitedDataUse = ldu;
  if (!_autoLog && _limitedDataUse) _optedOut = true;
}

void LocalSocialSdk::ActivateApp() { Record("activate_app"); }

void LocalSocialSdk::LogAppEvent(const std::string& name) { Record("app_event", {{"name", name}}); }

}  // namespace zorbel
