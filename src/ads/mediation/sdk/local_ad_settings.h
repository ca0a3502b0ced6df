#pragma once
// How the local mediation SDK behaves, per format: read from a small JSON
// file (the game's --ads option). Missing keys keep their defaults, and the
// defaults fill everything after a short latency:
//
//   {
//     "init_latency": 0.3,
//     "interstitial": {"fill": true, "latency": 0.5, "load_failures": 0,
//                      "display_failure": false, "missing_close": false,
//                      "countdown": 3},
//     "rewarded":     {"fill": true, "latency": 0.5, "load_failures": 0,
//                      "display_failure": false, "missing_close": false,
//                      "reward_withheld": false, "countdown": 5},
//     "banner":       {"fill": true, "latency": 0.5},
//     "rectangle":    {"fill": true, "latency": 0.5}
//   }
//
// Seconds are real time. "fill": false fails every load (no fill);
// "load_failures": N fails the first N loads in a row, then fills;
// "display_failure" fails every show with a display error (and no close);
// "missing_close" never reports the close of a shown advert;
// "reward_withheld" never grants a rewarded video's reward; "countdown" is
// how long the advert runs before it can be skipped (interstitial) or before
// it grants its reward (rewarded).
#include <cstddef>
#include <string>

namespace zorbel::ads {

struct LocalFormatSettings {
  bool fill = true;
  double latency = 0.5;
  int loadFailures = 0;
  bool displayFailure = false;
  bool missingClose = false;
  bool rewardWithheld = false;
  double countdown = 0;
};

struct LocalAdSettings {
  double initLatency = 0.3;
  LocalFormatSettings interstitial{.countdown = 3};
  LocalFormatSettings rewarded{.countdown = 5};
  LocalFormatSettings banner;
  LocalFormatSettings rectangle;

  // Parses the file's text. False, with the reason in `error`, for text that
  // is not a JSON object, an unknown key, or a value of the wrong kind or out
  // of range (negative seconds or counts); `out` is then unchanged.
  static bool Parse(const std::string& text, LocalAdSettings& out, std::string* error);
  // Reads and parses the file at `path`: a regular file of at most
  // kMaxFileBytes; anything else is refused with the reason.
  static bool Load(const std::string& path, LocalAdSettings& out, std::string* error);
  static constexpr std::size_t kMaxFileBytes = 64u << 10;
};

}  // namespace zorbel::ads
