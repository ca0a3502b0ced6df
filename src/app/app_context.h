#pragma once
// Facts of this run that services read at start: the data folder and the
// seed of every random draw.
#include <cstdint>
#include <optional>
#include <string>

#include "ads/mediation/sdk/local_ad_settings.h"

namespace zorbel {

struct AppContext {
  std::string data_dir;  // ends with '/'
  std::optional<std::uint64_t> seed;
  bool headless = false;
  bool autoplay = false;      // --autoplay: the puzzle plays by itself
  bool debug_window = false;  // --debug-window: the point system's debug window
  // --services: base address of one zorbel-server that stands in for the
  // point service, the data host, the region check and the house-ad server
  // (ends in '/'); empty: the build's own addresses.
  std::string services_url;
  // --clock-offset-hours: moves the point system's wall clock (development
  // builds only; 0 elsewhere).
  long clock_offset_hours = 0;
  // --ads: how the local advert SDK behaves.
  ads::LocalAdSettings ads;

  static AppContext& Current();
};

}  // namespace zorbel
