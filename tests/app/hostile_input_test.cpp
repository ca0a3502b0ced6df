// What comes in from outside the game, at its worst: every reader of outside
// JSON given a document nested 100,000 deep (arrays or objects, at the top or
// under a member it reads) refuses it as unreadable and falls back as for any
// bad answer, without exhausting the stack; the bounds are build settings;
// the --ads document is read only from a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ads/mediation/sdk/local_ad_settings.h"
#include "analytics/remote_config_answer.h"
#include "consent/tracking_response.h"
#include "kit/log/log.h"
#include "pointsystem/client/user/user_info.h"
#include "pointsystem/client/shared/ps_result_translator.h"
#include "pointsystem/screens/common/settings_asset.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"
#include "support/hostile_answers.h"

namespace zorbel {
namespace {

TEST(HostileInput, EveryReaderOfOutsideJsonRefusesNestingTooDeep) {
  using Refuses = std::function<bool(const std::string& text)>;
  struct Reader {
    const char* name;
    const char* member;  // where the deep value goes
    Refuses refuses;
  };
  const std::filesystem::path asset = std::filesystem::temp_directory_path() / "zorbel_hostile_asset.json";
  const std::vector<Reader> readers = {
      {"point-service answer", "data",
       [](const std::string& text) {
         return !Qz::PointSystem::Shared::PSResultTranslator<Qz::PointSystem::UserInfo::UserInfoResult>().Translate(
             text);
       }},
      {"settings sheet", "sheet_name",
       [](const std::string& text) {
         ConfigManager config;
         config.SetJson(text);
         return config.GetSheetName() == "prd_and";
       }},
      {"remote configuration", "config_name", [](const std::string& text) { return !ParseRemoteConfigAnswer(text); }},
      {"region check", "message", [](const std::string& text) { return !TrackingResponse::Parse(text); }},
      {"--ads document", "interstitial",
       [](const std::string& text) {
         ads::LocalAdSettings settings;
         return !ads::LocalAdSettings::Parse(text, settings, nullptr);
       }},
      {"screens settings asset", "title",
       [&asset](const std::string& text) {
         std::ofstream(asset) << text;
         return screens::LoadSettingsAsset(asset.string()).empty();
       }},
  };
  for (const Reader& reader : readers) {
    for (bool objects : {false, true}) {
      const std::string deep = kit::testing::NestedJson(100000, "1", objects);
      for (const std::string& text : {deep, "{\"" + std::string(reader.member) + "\":" + deep + "}"}) {
        kit::log::ScopedCapture log;
        EXPECT_TRUE(reader.refuses(text)) << reader.name << (objects ? " (objects)" : " (arrays)");
      }
    }
  }
  std::filesystem::remove(asset);
}

// The bounds are settings: an asset names the kinds it changes, the others
// keep their defaults, and the shipped assets hold the defaults.
TEST(HostileInput, TheBoundsAreBuildSettingsWithTheirDefaultsInTheAssets) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "zorbel_bounds_settings.json";
  std::ofstream(path) << R"({"http_answer_limits": {"house_ad": {"body_bytes": 1000}, "new_kind": {"wire_bytes": 5}},
                             "house_ad_image_max_side": 512, "consent_message_max_bytes": 100})";
  BuildSettings read;
  ASSERT_TRUE(BuildSettings::Load(path.string(), read, nullptr));
  std::filesystem::remove(path);
  const BuildSettings defaults;
  EXPECT_EQ(read.http_answer_limits["house_ad"].body_bytes, 1000u);
  EXPECT_EQ(read.http_answer_limits["house_ad"].wire_bytes, defaults.http_answer_limits.at("house_ad").wire_bytes);
  EXPECT_EQ(read.http_answer_limits["new_kind"].wire_bytes, 5u);
  EXPECT_EQ(read.http_answer_limits["point_service"].body_bytes,
            defaults.http_answer_limits.at("point_service").body_bytes);
  EXPECT_EQ(read.house_ad_image_max_side, 512);
  EXPECT_EQ(read.house_ad_image_max_pixels, defaults.house_ad_image_max_pixels);
  EXPECT_EQ(read.consent_message_max_bytes, 100u);

  for (const char* asset : {"development", "production"}) {
    BuildSettings shipped;
    ASSERT_TRUE(BuildSettings::Load(std::string(ZORBEL_SOURCE_DIR "/assets/build/") + asset + ".json", shipped, nullptr));
    EXPECT_EQ(shipped.http_answer_limits.size(), defaults.http_answer_limits.size()) << asset;
    for (const auto& [kind, limit] : defaults.http_answer_limits) {
      EXPECT_EQ(shipped.http_answer_limits[kind].wire_bytes, limit.wire_bytes) << asset << " " << kind;
      EXPECT_EQ(shipped.http_answer_limits[kind].body_bytes, limit.body_bytes) << asset << " " << kind;
    }
    EXPECT_EQ(shipped.house_ad_image_max_pixels, defaults.house_ad_image_max_pixels) << asset;
    EXPECT_EQ(shipped.consent_message_max_bytes, defaults.consent_message_max_bytes) << asset;
  }
}

// The --ads document: a device, a pipe or a folder given by mistake is
// refused at once instead of being read for ever.
TEST(HostileInput, TheAdsDocumentIsReadOnlyFromARegularFileOfSensibleSize) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zorbel_ads_document_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::ofstream(dir / "huge.json") << "{\"init_latency\": 0" << std::string(2u << 20, ' ') << "}";
  std::ofstream(dir / "good.json") << R"({"init_latency": 0.5})";
  for (const char* path : {"/dev/zero", "pipe", "folder", "huge.json"}) {
    ads::LocalAdSettings settings;
    std::string error;
    const std::string full = path[0] == '/' ? std::string(path) : (dir / path).string();
    EXPECT_FALSE(ads::LocalAdSettings::Load(full, settings, &error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  ads::LocalAdSettings settings;
  EXPECT_TRUE(ads::LocalAdSettings::Load((dir / "good.json").string(), settings, nullptr));
  EXPECT_DOUBLE_EQ(settings.initLatency, 0.5);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel
