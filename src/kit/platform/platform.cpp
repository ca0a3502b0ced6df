#include "kit/platform/platform.h"

#include <algorithm>
#include "kit/log/log.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

namespace kit {
namespace {

// Only `text` is lowered, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

void Platform::SetClipboardText(std::string_view utf8) {
  clipboard_ = std::string(utf8);
  if (headless_) return;
  if (SDL_SetClipboardText(clipboard_.c_str()) != 0)
    kit::log::Info("platform: clipboard unavailable: %s", SDL_GetError());
}

std::string Platform::ClipboardText() const {
  if (headless_) return clipboard_;
  if (!SDL_HasClipboardText()) return "";
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

bool Platform::IsOpenableUrl(std::string_view url) {
  std::size_t scheme = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
  if (scheme == 0) return false;
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
  // refused as control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // spaces and control characters
  std::string_view rest = url.substr(scheme);
  std::size_t host_end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, host_end);
  return !authority.empty() && authority.front() != ':' && authority.front() != '@';
}

bool Platform::OpenUrl(std::string_view url) {
  std::string text(url);
  if (!IsOpenableUrl(url)) {
    kit::log::Error("platform: refused to open address that is not http or https: %s", kit::log::Excerpt(text).c_str());
    return false;
  }
  // Recorded before the browser is asked, so an address stays listed even when SDL fails to open
  // it.
  opened_urls_.push_back(text);
  if (headless_) {
    kit::log::Info("platform: open url %s (headless: not opened)", kit::log::Excerpt(text).c_str());
    return true;
  }
  if (SDL_OpenURL(text.c_str()) != 0) {
    kit::log::Error("platform: cannot open %s: %s", kit::log::Excerpt(text).c_str(), SDL_GetError());
    return false;
  }
  return true;
}

std::string Platform::SystemLanguage() const {
  if (!language_override_.empty()) return language_override_;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language;
  if (locales && locales[0].language) language = locales[0].language;
  SDL_free(locales);
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The "C" and "POSIX" locales name no language.
  bool letters = language.size() >= 2 && language.size() <= 3;
  // "en" passes; "c" is too short and "posix" too long, so both end as "ja", as does an empty
  // name.
  for (char c : language) letters = letters && c >= 'a' && c <= 'z';
  return letters ? language : "ja";
}

std::string Platform::DefaultDataFolder() {
#ifdef __EMSCRIPTEN__
  // The page mounts IndexedDB here before the program starts (src/app/web/shell.html).
  return "/data/";
#endif
  char* path = SDL_GetPrefPath("zorbel", "zorbel");
  if (!path) {
    kit::log::Info("platform: no data folder from the system, using ./: %s", SDL_GetError());
    return "./";
  }
  std::string result = path;
  SDL_free(path);
  return result;
}

Rect Platform::SafeArea(Vec2 window_size) const {
  if (!simulated_safe_area_) return {0, 0, window_size.x, window_size.y};
  const Rect& a = *simulated_safe_area_;
  float x0 = std::clamp(a.x, 0.0f, window_size.x), y0 = std::clamp(a.y, 0.0f, window_size.y);
  // The far corner is clamped to no less than the near one, so a size is never negative: in a
  // window 100 wide, x 80 and w 50 give x0 80, x1 100 and a width of 20.
  float x1 = std::clamp(a.x + a.w, x0, window_size.x), y1 = std::clamp(a.y + a.h, y0, window_size.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace kit
