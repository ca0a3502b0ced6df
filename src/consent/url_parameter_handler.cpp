/*
 * Takes the opening URL's query from an installed callable, splits it into pairs and, when the
 * opt-out key holds an accepted value, writes the decision to the consent preferences. The pause
 * subscription repeats the check on each resume. The callable is shared by all handlers and has to
 * be set before a check can find anything; until then the query counts as empty.
 */
#include "consent/url_parameter_handler.h"

#include <cstdio>
#include <vector>

#include "consent/privacy_tracking_consent_prefs.h"
#include "kit/platform/app_lifecycle.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {
namespace {

// A function-local static is built on first use, so the source can be set even during another
// file's static initialisation.
UrlParameterHandler::QuerySource& Source() {
  static UrlParameterHandler::QuerySource source;
  return source;
}

// Empty pieces are kept: "a=" gives "a" and "", and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

}  // namespace

void UrlParameterHandler::SetQuerySource(QuerySource source) { Source() = std::move(source); }

void UrlParameterHandler::Awake() {
  kit::SceneManager::Main().DontDestroyOnLoad(&gameObject());
  // The callback captures this, so the subscription must not outlive the handler; OnDestroy
  // disposes it.
  _subscription = kit::AppLifecycle::ObservablePause().Subscribe([this](const bool& paused) {
    if (!paused) CheckUrlParameter();
  });
}

std::map<std::string, std::string> UrlParameterHandler::ParseQuery(const std::string& query) {
  std::map<std::string, std::string> pairs;
  for (const std::string& part : Split(query, '&')) {
    // "optout=1=2" gives three pieces and "optout" one, so both are dropped, while "optout=" is
    // kept with an empty value.
    std::vector<std::string> pieces = Split(part, '=');
    if (pieces.size() == 2) pairs[pieces[0]] = pieces[1];
  }
  return pairs;
}

std::string UrlParameterHandler::QueryOf(const std::string& url) {
  std::size_t question = url.find('?');
  if (question == std::string::npos)
    return url.find("://") == std::string::npos && url.find('=') != std::string::npos ? url : "";
  std::size_t hash = url.find('#', question);
  return url.substr(question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
}

void UrlParameterHandler::CheckUrlParameter() {
  // Calling an empty std::function throws, hence the test first.
  const std::string query = Source() ? Source()() : std::string();
  if (query.find_first_not_of(" \t\r\n") == std::string::npos) return;
  auto pairs = ParseQuery(query);
  auto it = pairs.find(OptoutKey);
  if (it == pairs.end()) return;
  // Only "1" (refuse) and "0" (allow) are answers; anything else in a link
  // from outside decides nothing.
  if (it->second != "1" && it->second != "0") {
    kit::log::Warning("consent: the opening URL's optout=%s is neither 0 nor 1; ignored",
                      LoggableValue(it->second).c_str());
    return;
  }
  if (it->second == "1")
    PrivacyTrackingConsentPrefs::DisapproveTracking();
  else
    PrivacyTrackingConsentPrefs::ApproveTracking();
  // Reached only after an accepted value; the early returns leave the dialog state untouched.
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  kit::log::Info("consent: the opening URL's optout=%s is stored", kit::log::Excerpt(it->second, 40).c_str());
}

std::string UrlParameterHandler::LoggableValue(const std::string& value) {
  constexpr std::size_t kShown = 32;
  std::string out;
  // The limit counts input bytes, so the output can be longer: 32 control characters become 128
  // characters.
  for (std::size_t i = 0; i < value.size() && i < kShown; ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the c < 0x20 test; as
    // unsigned they are copied unchanged.
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (c < 0x20 || c == 0x7F || c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (value.size() > kShown) out += "... (" + std::to_string(value.size()) + " bytes)";
  return out;
}

}  // namespace zorbel
