/*
 * Sends its calls through Record, which drops them while _optedOut is set. The flag's changes are
 * therefore ordered around the journal entry in OptIn and OptOut. OptInOutUsingCmp derives the
 * choice from stored consent data and applies it through these two.
 */
#include "analytics/sdk/local_attribution_sdk.h"

namespace zorbel {

void LocalAttributionSdk::Record(const std::string& call, nlohmann::ordered_json values) {
  if (!_optedOut) _journal.Record(kName, call, std::move(values));
}

void LocalAttributionSdk::OptIn() {
  // Cleared first, or Record would drop the opt-in itself.
  _optedOut = false;
  Record("opt_in");
}

void LocalAttributionSdk::OptOut() {
  // Recorded before the flag is set, or the opt-out would silence its own entry.
  Record("opt_out");
  _optedOut = true;
}

void LocalAttributionSdk::SetStoreType(const std::string& storeType) {
  Record("set_store_type", {{"store", storeType}});
}

void LocalAttributionSdk::Connect() {
  _connected = true;
  // Only the key's length goes to the journal, not the key.
  Record("connect", {{"api_key_length", _apiKey.size()}});
}

void LocalAttributionSdk::SendEvent(const std::string& eventName) { Record("event", {{"name", eventName}}); }

void LocalAttributionSdk::SetAppSubVersion(int subVersion) {
  Record("set_app_sub_version", {{"sub_version", subVersion}});
}

void LocalAttributionSdk::ReportAdRevenue(const std::string& network, const std::string& adUnit, double revenue) {
  Record("ad_revenue", {{"network", network}, {"ad_unit", adUnit}, {"revenue", revenue}});
}

bool LocalAttributionSdk::OptInOutUsingCmp() {
  auto read = [this](const char* key) { return _prefs ? _prefs(key, "") : std::string(); };
  const std::string applies = read("IABTCF_gdprApplies");
  const std::string purposes = read("IABTCF_PurposeConsents");
  // With applies "1", purposes "10" gives true and "01" gives false; an empty purposes string
  // counts as no consent, and the check for it guards the index.
  const bool consent = applies != "1" || (!purposes.empty() && purposes[0] == '1');
  // Recorded before the outcome is applied, so that a rejection is seen too.
  Record("opt_in_out_using_cmp", {{"gdpr_applies", applies}, {"purpose_consents", purposes}, {"consent", consent}});
  if (consent)
    OptIn();
  else
    OptOut();
  return consent;
}

}  // namespace zorbel
