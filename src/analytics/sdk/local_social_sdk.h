#pragma once
// The social SDK's app events in this build: initialisation, automatic
// app-event logging, data-processing options, activation and app events.
// Everything it is told goes to the journal; once automatic logging is off
// with the limited-data-use option (the opt-out) it records that and
// nothing after it until it is switched back on.
#include <string>
#include <vector>

#include "analytics/sdk/sdk_journal.h"

namespace zorbel {

class LocalSocialSdk {
 public:
  static constexpr const char* kName = "social";

  explicit LocalSocialSdk(SdkJournal& journal) : _journal(journal) {}

  bool IsInitialized() const { return _initialized; }
  // Initialises at once; `done` runs before Init returns.
  template <class F>
  void Init(F done) {
    if (!_initialized) {
      _initialized = true;
      Record("init");
    }
    done();
  }
  void SetAutoLogAppEventsEnabled(bool enabled);
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country = 0, int state = 0);
  void ActivateApp();
  void LogAppEvent(const std::string& name);
  bool IsOptedOut() const { return _optedOut; }

 private:
  void Record(const std::string& call, nlohmann::ordered_json values = nlohmann::ordered_json::object());
  SdkJournal& _journal;
  bool _initialized = false;
  bool _autoLog = true;
  bool _limitedDataUse = false;
  bool _optedOut = false;
};

}  // namespace zorbel
