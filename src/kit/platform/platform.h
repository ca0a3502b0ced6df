#pragma once
// Desktop stand-ins for the phone's system services: clipboard, opening web
// pages, the system language, the safe area and the persistent data folder.
// Main-thread only. The clipboard and open-URL need SDL's video subsystem
// (a live Window) outside headless mode.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/math/vec.h"

namespace kit {

class Platform {
 public:
  // headless: keep the clipboard inside the process and only log opened URLs.
  explicit Platform(bool headless) : headless_(headless) {}

  void SetClipboardText(std::string_view utf8);
  std::string ClipboardText() const;

  // Opens an http or https address in the system browser. Anything else
  // (file:, javascript:, custom schemes, control characters, no host) is
  // refused with a log line on stderr and returns false. In headless mode an
  // accepted address is only logged, and true is returned.
  bool OpenUrl(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);
  // Every address OpenUrl accepted during this run, oldest first (for tests
  // and the automation channel).
  const std::vector<std::string>& OpenedUrls() const { return opened_urls_; }

  // Two-letter language code of the user's first preferred locale, lower
  // case ("ja", "en"); "ja" when the system names none.
  std::string SystemLanguage() const;
  // Stands in for the system's language from now on ("" gives the system's
  // own back): runs and tests of language-dependent behaviour.
  void SetSystemLanguage(std::string code) { language_override_ = std::move(code); }
  // Region of the window not covered by notches or system bars, in window
  // pixels (y down). The whole window on a desktop, unless a phone's safe
  // area is simulated (runs and screenshots); a simulated area is cut to
  // the window.
  Rect SafeArea(Vec2 window_size) const;
  void SimulateSafeArea(std::optional<Rect> area) { simulated_safe_area_ = area; }
  // Writable folder that survives restarts, ending in '/'
  // (SDL_GetPrefPath("zorbel", "zorbel")); "./" if the system gives none.
  static std::string DefaultDataFolder();

 private:
  bool headless_ = false;
  std::string clipboard_;
  std::vector<std::string> opened_urls_;
  std::string language_override_;
  std::optional<Rect> simulated_safe_area_;
};

}  // namespace kit
