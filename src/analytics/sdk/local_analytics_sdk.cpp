/*
 * Keeps the SDK's state in memory and writes calls to the journal while submission is on.
 * Initialize asks the source for the remote configuration, and the answer is stored before the
 * listener hears of it, so the listener can read the new values. The submission switch silences
 * the journal, not the state or the fetch.
 */
#include "analytics/sdk/local_analytics_sdk.h"

namespace zorbel {

void LocalAnalyticsSdk::SetEnabledEventSubmission(bool enabled) {
  // The change itself is always recorded: an opt-out is seen, then silence.
  _submission = enabled;
  _journal.Record(kName, "set_enabled_event_submission", {{"enabled", enabled}});
}

void LocalAnalyticsSdk::Initialize() {
  if (_initialized) return;
  _initialized = true;
  if (_submission) _journal.Record(kName, "initialize");
  if (!_source) return;
  _source([this](std::optional<std::map<std::string, std::string>> values) {
    // A failed fetch leaves the configuration unset: reads keep giving their defaults and the
    // listener is not called.
    if (!values) return;
    _remote = std::move(values);
    if (_onUpdated) _onUpdated();
  });
}

void LocalAnalyticsSdk::AddDesignEvent(const std::string& eventId) {
  if (!_submission) return;
  _journal.Record(kName, "design_event", {{"event_id", eventId}});
}

void LocalAnalyticsSdk::SetCustomDimension01(const std::string& value) {
  // Kept even with submission off, so CustomDimension01 returns the latest value set.
  _dimension01 = value;
  if (!_submission) return;
  _journal.Record(kName, "set_custom_dimension01", {{"value", value}});
}

std::string LocalAnalyticsSdk::GetRemoteConfigsValueAsString(const std::string& key, const std::string& def) const {
  if (!_remote) return def;
  auto it = _remote->find(key);
  return it == _remote->end() ? def : it->second;
}

void LocalAnalyticsSdk::AnnounceRemoteConfigsUpdated() {
  if (_onUpdated) _onUpdated();
}

}  // namespace zorbel
