/*
 * Fills a BuildSettings from a JSON file and holds the one copy that the running program reads.
 * Load reads the file, parses it and overwrites a field only where the JSON has its key with a
 * value of the right type, so an asset may name just what differs. Load does not install its
 * result: the caller passes it to SetCurrent, and Current hands it out from then on.
 */
#include "shared/config/build_settings.h"

#include "kit/json/json_record.h"
#include "kit/platform/data_file.h"

namespace zorbel {
namespace {

// Built on first use, so Current() also works before SetCurrent and then gives the header's
// defaults.
BuildSettings& CurrentStorage() {
  static BuildSettings settings;
  return settings;
}

// A missing key or a value of another JSON type leaves `out` as it was and reports nothing.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  // bool has to be tested first: std::is_unsigned_v<bool> is true, so the unsigned branch would
  // otherwise take it and look for a number.
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) out = it->get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->get<std::string>();
  } else if constexpr (std::is_unsigned_v<T>) {
    // A negative number does not count as unsigned here, so -1 keeps the old value instead of
    // wrapping to a huge size.
    if (it->is_number_unsigned()) out = it->get<T>();
  } else {
    if (it->is_number_integer()) out = it->get<T>();
  }
}

// {"kind": {"wire_bytes": N, "body_bytes": N}, ...}: a kind given replaces
// the numbers it names; the others keep their defaults.
void ReadLimit(const nlohmann::json& j, BuildSettings::AnswerLimit& out) {
  if (!j.is_object()) return;
  Read(j, "wire_bytes", out.wire_bytes);
  Read(j, "body_bytes", out.body_bytes);
}

void ReadLimits(const nlohmann::json& j, BuildSettings& out) {
  if (auto it = j.find("http_answer_limit"); it != j.end()) ReadLimit(*it, out.http_answer_limit);
  auto it = j.find("http_answer_limits");
  if (it == j.end() || !it->is_object()) return;
  // {"data_sheet": {"wire_bytes": 2097152}} doubles that kind's wire limit and leaves its
  // body_bytes at 1048576, because operator[] finds the default entry.
  for (const auto& [kind, limit] : it->items()) ReadLimit(limit, out.http_answer_limits[kind]);
}

}  // namespace

// Each failure returns before the first Read, so `out` is unchanged when the result is false.
// `error` may be null.
bool BuildSettings::Load(const std::string& path, BuildSettings& out, std::string* error) {
  // A regular file of a settings asset's size: --config /dev/zero or a FIFO
  // is refused at once.
  kit::DataFileRead read = kit::DataFile::Read(path, kMaxFileBytes);
  if (read.status != kit::DataFileStatus::Read) {
    if (error) {
      *error =
          "cannot open " + path + ": " + (read.status == kit::DataFileStatus::Missing ? "no such file" : read.error);
    }
    return false;
  }
  std::string parse_error;
  auto j = kit::ParseJson(read.bytes, &parse_error);
  if (!j || !j->is_object()) {
    if (error) *error = path + " is not a JSON object" + (parse_error.empty() ? "" : ": " + parse_error);
    return false;
  }
  Read(*j, "application_identifier", out.application_identifier);
  Read(*j, "version", out.version);
  Read(*j, "product_name", out.product_name);
  Read(*j, "is_development", out.is_development);
  Read(*j, "data_host_base_url", out.data_host_base_url);
  Read(*j, "region_check_base_url", out.region_check_base_url);
  Read(*j, "house_ad_url", out.house_ad_url);
  Read(*j, "bug_report_url", out.bug_report_url);
  Read(*j, "gift_code_help_url", out.gift_code_help_url);
  Read(*j, "store_url_ios", out.store_url_ios);
  Read(*j, "store_url_android", out.store_url_android);
  Read(*j, "http_connect_timeout_ms", out.http_connect_timeout_ms);
  Read(*j, "http_total_timeout_ms", out.http_total_timeout_ms);
  Read(*j, "save_password", out.save_password);
  Read(*j, "ad_sdk_key", out.ad_sdk_key);
  Read(*j, "attribution_api_key", out.attribution_api_key);
  Read(*j, "remote_config_url", out.remote_config_url);
  Read(*j, "interstitial_ad_unit_id", out.interstitial_ad_unit_id);
  Read(*j, "rewarded_ad_unit_id", out.rewarded_ad_unit_id);
  Read(*j, "banner_ad_unit_id", out.banner_ad_unit_id);
  Read(*j, "rectangle_ad_unit_id", out.rectangle_ad_unit_id);
  Read(*j, "house_ad_id_ios", out.house_ad_id_ios);
  Read(*j, "house_ad_id_android", out.house_ad_id_android);
  ReadLimits(*j, out);
  Read(*j, "house_ad_image_max_side", out.house_ad_image_max_side);
  Read(*j, "house_ad_image_max_pixels", out.house_ad_image_max_pixels);
  Read(*j, "consent_message_max_bytes", out.consent_message_max_bytes);
  return true;
}

const BuildSettings& BuildSettings::Current() { return CurrentStorage(); }
// Copies into the static object, so a reference taken earlier from Current() shows the new values.
void BuildSettings::SetCurrent(const BuildSettings& settings) { CurrentStorage() = settings; }

}  // namespace zorbel
