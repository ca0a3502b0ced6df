// Every reader of outside JSON in the game, given a document nested 100,000
// deep (arrays or objects, at the top or under a member it reads): each
// refuses it as unreadable and falls back as for any bad answer, without
// exhausting the stack.
#include <gtest/gtest.h>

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
#include "shared/config/config_manager.h"
#include "support/hostile_answers.h"

namespace zorbel {
namespace {

TEST(HostileJson, EveryReaderOfOutsideJsonRefusesNestingTooDeep) {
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

}  // namespace
}  // namespace zorbel
