#pragma once
// The install-attribution SDK of this build: events, the app sub-version,
// opt in and out, connecting, ad revenue and the evaluation of stored TCF
// consent data. Everything it is told goes to the journal; once opted out it
// records the opt-out and nothing after it until it is opted in again.
#include <functional>
#include <string>

#include "analytics/sdk/sdk_journal.h"

namespace zorbel {

class LocalAttributionSdk {
 public:
  static constexpr const char* kName = "attribution";
  // Reads a string of the platform's default preferences (key, default).
  using PrefsReader = std::function<std::string(const std::string&, const std::string&)>;

  LocalAttributionSdk(SdkJournal& journal, std::string apiKey, PrefsReader prefs)
      : _journal(journal), _apiKey(std::move(apiKey)), _prefs(std::move(prefs)) {}

  void OptIn();
  void OptOut();
  bool IsOptedOut() const { return _optedOut; }
  void SetStoreType(const std::string& storeType);
  void Connect();
  bool IsConnected() const { return _connected; }
  void SendEvent(const std::string& eventName);
  void SetAppSubVersion(int subVersion);
  void ReportAdRevenue(const std::string& network, const std::string& adUnit, double revenue);

  // Evaluates the TCF data in the default preferences: true (opt in) when
  // the framework does not apply ("IABTCF_gdprApplies" not "1") or when
  // purpose 1 (store and access information on a device) is consented in
  // "IABTCF_PurposeConsents"; false otherwise. The result is applied as an
  // opt in or out.
  bool OptInOutUsingCmp();

 private:
  void Record(const std::string& call, nlohmann::ordered_json values = nlohmann::ordered_json::object());
  SdkJournal& _journal;
  std::string _apiKey;
  PrefsReader _prefs;
  bool _optedOut = false;
  bool _connected = false;
};

}  // namespace zorbel
