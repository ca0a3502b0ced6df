#pragma once
// The opt-out switch of the URL that opened the app: a query with
// "optout=1" stores disapproval, "optout=0" approval, and either records the
// decision as taken; any other value is ignored (and logged). Checked when
// the handler starts and whenever the app comes back from the background.
// The SDKs are not switched here: the stored decision applies from the next
// start.
#include <functional>
#include <map>
#include <string>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class UrlParameterHandler : public kit::Component {
 public:
  static constexpr const char* OptoutKey = "optout";
  // The query of the URL that opened the app ("" when none): the app's layer
  // of the platform's launch URL.
  using QuerySource = std::function<std::string()>;
  static void SetQuerySource(QuerySource source);

  void Awake() override;
  void OnDestroy() override { _subscription.Dispose(); }
  void CheckUrlParameter();

  // name → value of the pairs of `query`; parts that do not split into
  // exactly two pieces at "=" are left out, a later name wins.
  static std::map<std::string, std::string> ParseQuery(const std::string& query);
  // `value` fit for a log line: at most 32 bytes, control characters and
  // backslashes as \xNN, and the full length when it was cut.
  static std::string LoggableValue(const std::string& value);
  // The query of a URL given on the command line (--open-url): the text
  // between "?" and "#"; a text without "?", "://" but with "=" is taken as
  // a bare query; anything else has none ("").
  static std::string QueryOf(const std::string& url);

 private:
  kit::Subscription _subscription;
};

}  // namespace zorbel
