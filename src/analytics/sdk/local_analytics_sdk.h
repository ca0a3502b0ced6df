#pragma once
// The analytics SDK of this build: design events, the first custom
// dimension, event submission on and off, and remote configuration fetched
// from the stand-in services once the SDK is initialised. Everything it is
// told goes to the journal; with event submission off it records that and
// nothing after it until submission is on again.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "analytics/sdk/sdk_journal.h"

namespace zorbel {

class LocalAnalyticsSdk {
 public:
  static constexpr const char* kName = "analytics";
  // Fetches the remote configuration: the callback gets the key/value map,
  // or nothing when it could not be had. May answer later or at once.
  using RemoteConfigSource =
      std::function<void(std::function<void(std::optional<std::map<std::string, std::string>>)>)>;

  LocalAnalyticsSdk(SdkJournal& journal, RemoteConfigSource source) : _journal(journal), _source(std::move(source)) {}

  void SetEnabledEventSubmission(bool enabled);
  bool EventSubmissionEnabled() const { return _submission; }
  void Initialize();
  bool IsInitialized() const { return _initialized; }
  void AddDesignEvent(const std::string& eventId);
  void SetCustomDimension01(const std::string& value);
  const std::string& CustomDimension01() const { return _dimension01; }

  // --- remote configuration ---
  bool IsRemoteConfigsReady() const { return _remote.has_value(); }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& def) const;
  // One listener of "the remote configuration was updated"; null removes it.
  void SetOnRemoteConfigsUpdated(std::function<void()> listener) { _onUpdated = std::move(listener); }
  // Announces the configuration held now to the listener.
  void AnnounceRemoteConfigsUpdated();

 private:
  SdkJournal& _journal;
  RemoteConfigSource _source;
  bool _submission = true;
  bool _initialized = false;
  std::string _dimension01;
  std::optional<std::map<std::string, std::string>> _remote;
  std::function<void()> _onUpdated;
};

}  // namespace zorbel
