#include "ads/mediation/sdk/local_ad_settings.h"

#include "kit/platform/data_file.h"

#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "kit/json/json_record.h"

namespace zorbel::ads {
namespace {

using nlohmann::json;

struct Reader {
  std::string* error;
  bool Fail(const std::string& why) {
    if (error) *error = why;
    return false;
  }
  bool Seconds(const json& obj, const char* key, const std::string& where, double& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 3600)
      return Fail(where + key + " must be a number of seconds from 0 to 3600");
    out = it->get<double>();
    return true;
  }
  bool Flag(const json& obj, const char* key, const std::string& where, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_boolean()) return Fail(where + key + " must be true or false");
    out = it->get<bool>();
    return true;
  }
  bool Count(const json& obj, const char* key, const std::string& where, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000000)
      return Fail(where + key + " must be a whole number from 0");
    out = static_cast<int>(it->get<long long>());
    return true;
  }
  bool Known(const json& obj, const std::set<std::string>& keys, const std::string& where) {
    for (const auto& [key, value] : obj.items()) {
      if (!keys.count(key)) return Fail("unknown key " + where + key);
    }
    return true;
  }
  bool Format(const json& root, const char* name, bool fullscreen, bool rewarded, LocalFormatSettings& out) {
    auto it = root.find(name);
    if (it == root.end()) return true;
    std::string where = std::string(name) + ".";
    if (!it->is_object()) return Fail(std::string(name) + " must be an object");
    std::set<std::string> keys = {"fill", "latency"};
    if (fullscreen) keys.insert({"load_failures", "display_failure", "missing_close", "countdown"});
    if (rewarded) keys.insert("reward_withheld");
    const json& o = *it;
    return Known(o, keys, where) && Flag(o, "fill", where, out.fill) && Seconds(o, "latency", where, out.latency) &&
           Count(o, "load_failures", where, out.loadFailures) &&
           Flag(o, "display_failure", where, out.displayFailure) && Flag(o, "missing_close", where, out.missingClose) &&
           Flag(o, "reward_withheld", where, out.rewardWithheld) && Seconds(o, "countdown", where, out.countdown);
  }
};

}  // namespace

bool LocalAdSettings::Parse(const std::string& text, LocalAdSettings& out, std::string* error) {
  const json root = kit::ParseJson(text).value_or(json());
  Reader r{error};
  if (!root.is_object()) return r.Fail("the ads settings are not a JSON object");
  LocalAdSettings s = out;
  if (!r.Known(root, {"init_latency", "interstitial", "rewarded", "banner", "rectangle"}, "")) return false;
  if (!r.Seconds(root, "init_latency", "", s.initLatency)) return false;
  if (!r.Format(root, "interstitial", true, false, s.interstitial)) return false;
  if (!r.Format(root, "rewarded", true, true, s.rewarded)) return false;
  if (!r.Format(root, "banner", false, false, s.banner)) return false;
  if (!r.Format(root, "rectangle", false, false, s.rectangle)) return false;
  out = s;
  return true;
}

bool LocalAdSettings::Load(const std::string& path, LocalAdSettings& out, std::string* error) {
  // Regular files only and read without blocking: /dev/zero or a FIFO given
  // by mistake is refused at once instead of filling memory or waiting.
  kit::DataFileRead read = kit::DataFile::Read(path, kMaxFileBytes);
  if (read.status != kit::DataFileStatus::Read) {
    if (error)
      *error =
          "cannot read " + path + ": " + (read.status == kit::DataFileStatus::Missing ? "no such file" : read.error);
    return false;
  }
  if (!Parse(read.bytes, out, error)) {
    if (error) *error = path + ": " + *error;
    return false;
  }
  return true;
}

}  // namespace zorbel::ads
