#pragma once
// The build's settings asset: identity, endpoints, credentials and switches
// authored per build as JSON under assets/build/ and chosen with --config.
// Nothing here is code: every address and key is a value of the asset.
#include <cstddef>
#include <map>
#include <string>

namespace zorbel {

struct BuildSettings {
  std::string application_identifier = "com.example.zorbel";
  std::string version = "1.0.0";
  std::string product_name = "Zorbel";
  bool is_development = true;

  // The studio's data host (settings and mission sheets), ending in "/".
  std::string data_host_base_url = "http://127.0.0.1:8765/";
  // The region check's base address (the path "apps/tracking/" is appended).
  std::string region_check_base_url = "http://127.0.0.1:8765/";
  std::string house_ad_url = "http://127.0.0.1:8765/housead/";
  // The analytics service's remote configuration of this app.
  std::string remote_config_url = "http://127.0.0.1:8765/apps/remote_config/";
  // Defaults of the sheet's support addresses.
  std::string bug_report_url = "https://example.com/zorbel/support";
  std::string gift_code_help_url = "https://example.com/zorbel/giftcode-help";
  std::string store_url_ios = "https://example.com/zorbel/ios";
  std::string store_url_android = "https://example.com/zorbel/android";

  // HTTP time-outs of every request the game sends, in milliseconds.
  long http_connect_timeout_ms = 10000;
  long http_total_timeout_ms = 30000;

  // The largest answer each kind of request takes, in bytes on the wire and
  // once unpacked; a larger one fails like a lost connection. Sized far above
  // what the services send (a sheet or a house-ad answer is a few kilobytes,
  // a point-service list a few hundred) and far below what would hurt a phone.
  struct AnswerLimit {
    std::size_t wire_bytes = 0;
    std::size_t body_bytes = 0;
  };
  // Any request of a kind not named below.
  AnswerLimit http_answer_limit{4u << 20, 4u << 20};
  std::map<std::string, AnswerLimit> http_answer_limits = {
      {"point_service", {4u << 20, 4u << 20}},    // lists of history, banners, sites
      {"data_sheet", {1u << 20, 1u << 20}},       // settings and mission sheets
      {"remote_config", {256u << 10, 256u << 10}},
      {"region_check", {256u << 10, 256u << 10}},  // the consent message is bounded on its own
      {"house_ad", {64u << 10, 64u << 10}},        // two addresses
      {"house_ad_image", {8u << 20, 8u << 20}},    // a full-screen picture, already compressed
  };
  // The house advert's picture, checked before it is decoded: its longer
  // side (the texture size every phone's GPU takes) and its pixels (32 MiB
  // of RGBA, four full screens).
  int house_ad_image_max_side = 4096;
  long house_ad_image_max_pixels = 8L << 20;
  // The region check's consent message, in bytes: a longer one is no
  // message the dialog can show (the check counts as failed). About 1,300
  // Japanese or 4,000 Latin characters, twenty times the message the region
  // check sends; laying out a message of megabytes takes seconds a frame.
  std::size_t consent_message_max_bytes = 4u << 10;

  // Password of the encrypted save file; empty means the application identifier.
  std::string save_password;

  // Advertising: the mediation SDK's key and the four ad-unit ids (an empty
  // interstitial id switches mediated adverts off), and the house advert's
  // registration ids per platform (the Android one is used).
  std::string ad_sdk_key;
  std::string interstitial_ad_unit_id;
  std::string rewarded_ad_unit_id;
  std::string banner_ad_unit_id;
  std::string rectangle_ad_unit_id;
  std::string house_ad_id_ios;
  std::string house_ad_id_android;

  // The install-attribution SDK's API key (32 capital letters and digits).
  std::string attribution_api_key;

  // Reads an asset; missing keys keep the defaults above. False with a message
  // when the file cannot be read or is not a JSON object.
  static bool Load(const std::string& path, BuildSettings& out, std::string* error);
  // The largest build settings file read (1 MiB); a larger one is refused.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  // The settings of this run (the defaults until the app sets them).
  static const BuildSettings& Current();
  static void SetCurrent(const BuildSettings& settings);
};

}  // namespace zorbel
