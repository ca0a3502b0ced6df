#include "consent/url_parameter_handler.h"

#include <vector>

#include "consent/privacy_tracking_consent_prefs.h"
#include "kit/app/app_lifecycle.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {
namespace {

UrlParameterHandler::QuerySource& Source() {
  static UrlParameterHandler::QuerySource source;
  return source;
}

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
  _subscription = kit::AppLifecycle::ObservablePause().Subscribe([this](const bool& paused) {
    if (!paused) CheckUrlParameter();
  });
}

std::map<std::string, std::string> UrlParameterHandler::ParseQuery(const std::string& query) {
  std::map<std::string, std::string> pairs;
  for (const std::string& part : Split(query, '&')) {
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
  const std::string query = Source() ? Source()() : std::string();
  if (query.find_first_not_of(" \t\r\n") == std::string::npos) return;
  auto pairs = ParseQuery(query);
  auto it = pairs.find(OptoutKey);
  if (it == pairs.end()) return;
  if (it->second == "1")
    PrivacyTrackingConsentPrefs::DisapproveTracking();
  else
    PrivacyTrackingConsentPrefs::ApproveTracking();
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
  kit::log::Info("consent: the opening URL's optout=%s is stored", it->second.c_str());
}

}  // namespace zorbel
