#pragma once
// Command-line options of the game.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zorbel {

struct AppOptions {
  bool headless = false;
  bool automation = false;
  bool no_render = false;
  bool draw_every_frame = false;
  bool autoplay = false;      // the puzzle plays chains by itself
  bool debug_window = false;  // development builds: the point system's debug window
  bool verbose = false;       // the console shows Debug lines too (flow traces, request URLs)
  std::string data_dir;       // empty: the platform's data folder
  std::string config;         // build settings asset; empty: assets/build/development.json
  std::string services;       // one zorbel-server for every remote endpoint, "http://HOST:PORT/"
  std::optional<std::uint64_t> seed;
  std::string start_scene;  // empty: the first scene of the build
  int width = 540;
  int height = 960;
  long frames = -1;        // without automation: frames to run, then quit (-1: until closed)
  std::string screenshot;  // PNG of the last frame, written when the run ends
  // The screenshot is last-frame.png of the data folder (no display and no
  // --screenshot): written as the folder's files are, never through a link.
  bool screenshot_in_data_folder = false;
  // Development builds only: hours added to the point system's wall clock
  // (daily rollover and unlock timers), e.g. 24 to play "tomorrow".
  long clock_offset_hours = 0;
  std::string ads;       // the local advert SDK's settings file; empty: everything fills
  std::string language;  // stands in for the system language ("ja", "en"); empty: the machine's
  std::string open_url;  // the URL that opened the app (its query is read for the consent switch)
  // --safe-area X,Y,W,H: a phone's safe area (window pixels, y down) to
  // simulate around a notch and a home bar; none: the whole window.
  std::optional<std::array<float, 4>> safe_area;
  std::string record;     // --record FILE: keep what the run depends on from outside
  std::string replay;     // --replay FILE: run a record again (its options replace the run's own)
  long check_every = 60;  // --record: frames between state checks
};

// "" when `text` is "X,Y,W,H" (four numbers, W and H above 0), filling `out`;
// otherwise the reason.
std::string ParseSafeArea(const std::string& text, std::array<float, 4>& out);

// Fills `options`; returns -1 to go on, or the exit status (help, errors).
int ParseAppOptions(int argc, char** argv, AppOptions& options);

// A window needs an X11 or Wayland display, unless SDL_VIDEODRIVER picks a
// video driver of its own (kmsdrm on a bare console, for one).
bool DisplayAvailable();

// How long a run without a display plays by itself: 10 s of game time.
inline constexpr long kNoDisplayFrames = 600;

// Turns a windowed run into what can be seen without a display: headless,
// the puzzle playing itself for kNoDisplayFrames (or --frames), and the last
// frame written to --screenshot or to last-frame.png in `data_folder`
// (nothing with --no-render, which draws nothing). Returns the line that
// tells the player why and for how long.
std::string FallBackToHeadless(AppOptions& options, const std::string& data_folder);

// "" when `url` is a usable --services address (http or https with a host),
// otherwise the reason. `url` gets its trailing '/' when it lacks one.
std::string CheckServicesUrl(std::string& url);

// The query of `url`: what follows the first "?" up to a "#"; "" without one.
std::string QueryOf(const std::string& url);

}  // namespace zorbel
