// Diagnostic text forms, the translators' cipher hook and the settings assets.
#include <gtest/gtest.h>

#include <string>

#include "pointsystem/client/facade/i_qz_offer_wall_request.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/client/facade/qz_point_system_settings.h"

namespace {

using namespace Qz::PointSystem;

// Unset properties are printed too, numbers as 0 and texts as nothing after the equals sign. No
// newline follows the last property.
TEST(ResultText, TypeNameThenOnePropertyPerLine) {
  MissionGet::MissionGetResult mission;
  mission.mission_id = 4;
  mission.mission_name = "合体";
  EXPECT_EQ(mission.ToString(),
            "Qz::PointSystem::MissionGet::MissionGetResult\nMissionId = 4\nMissionName = 合体\nPoint = 0\n"
            "CycleType = \nCycleMaxCompletes = 0\nImagePath = \nRemarks = \nApprovalPeriod = \n"
            "ApprovalMethod = \nFromDate = \nToDate = ");
}

// Three records with exceptions to the plain form. AppInfo prints Name ahead of AppId and drops
// the token, UserRegister drops its client token, and BannerCategoryList drops the category id
// even when it is set.
TEST(ResultText, LeavesOutTokensAndReordersWhereDeclared) {
  AppInfo::AppInfoResult app;
  app.app_id = 1;
  app.app_token = "secret-token";
  app.name = "Zorbel";
  app.point_expired_days = 180;
  EXPECT_EQ(app.ToString(),
            "Qz::PointSystem::AppInfo::AppInfoResult\nName = Zorbel\nAppId = 1\nPointExpiredDays = 180");

  UserRegister::UserRegisterResult user;
  user.client_token = "tok";
  user.point = 30;
  const std::string text = user.ToString();
  // The search is case-sensitive: "tok" finds the value but not the label "ClientToken", so the
  // label needs the check of its own that follows.
  EXPECT_EQ(text.find("tok"), std::string::npos);
  EXPECT_EQ(text.find("ClientToken"), std::string::npos);
  EXPECT_NE(text.find("\nPoint = 30"), std::string::npos);

  BannerCategoryList::BannerCategoryListResult category;
  category.category_id = 77;
  EXPECT_EQ(category.ToString().find("CategoryId"), std::string::npos);
}

TEST(ResultText, CompletionCodeSitsBetweenPointAndOptionData) {
  MissionFailed::MissionFailedResult failed;
  failed.code = "X1";
  const std::string text = failed.ToString();
  // One search text fixes the order of three neighbours. Its final newline also demands that
  // another property follows OptionData.
  EXPECT_NE(text.find("\nPoint = 0\nCode = X1\nOptionData = \n"), std::string::npos) << text;
}

// Reverses text; stands for any engine.
class MirrorCipher : public Shared::ICipherEngine {
 public:
  // Reversing twice restores the text, so both directions are the same operation and either one
  // can undo the other.
  std::string Encrypt(const std::string& plain) override { return {plain.rbegin(), plain.rend()}; }
  std::string Decrypt(const std::string& cipher) override { return {cipher.rbegin(), cipher.rend()}; }
};

TEST(Translators, CipherEngineWrapsWholeBodyAndAnswer) {
  auto cipher = std::make_shared<MirrorCipher>();
  Shared::PSRequestTranslator<MessageList::MessageListRequest> requests(cipher);
  MessageList::MessageListRequest record;
  record.app_id = 12;
  auto request = requests.Translate(record);
  // The record is first written as {"app_id":12} and then reversed as a whole, braces and quotes
  // included, so no part of the JSON is left outside the cipher.
  EXPECT_EQ(request->Body(), "}21:\"di_ppa\"{");
  EXPECT_EQ(request->MethodType(), "POST");
  EXPECT_EQ(request->Url(), "api/message/list");
  ASSERT_EQ(request->GetHeaderInfo().size(), 1u);
  // The content type stays JSON even though the enciphered body no longer parses as such.
  EXPECT_EQ(request->GetHeaderInfo()[0].second, "application/json");

  Shared::PSResultTranslator<std::vector<MessageList::MessageListResult>> results(cipher);
  const std::string answer = R"({"error_code":0,"data":[{"message_id":3,"subject":"s"}]})";
  // Encrypt plays the server's part. The answer now starts with a closing brace, so Translate can
  // only decode it by running the engine before it parses.
  auto decoded = results.Translate(cipher->Encrypt(answer));
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->Data().size(), 1u);
  EXPECT_EQ(decoded->Data()[0].MessageId(), 3);
}

TEST(Translators, WithoutEngineTheBodyIsPlainCompactJson) {
  // Built without an engine, the translator skips the cipher step and sends the JSON text
  // unchanged, with no spaces in it.
  Shared::PSRequestTranslator<MessageList::MessageListRequest> requests;
  MessageList::MessageListRequest record;
  record.app_id = 12;
  EXPECT_EQ(requests.Translate(record)->Body(), R"({"app_id":12})");
}

TEST(Settings, AuthoredAssetsCarryBothModesForBothPlatforms) {
  for (auto platform : {PointSystemPlatform::Android, PointSystemPlatform::IOS}) {
    std::string error;
    // Reads the files from the source tree, so this guards the shipped values themselves and not
    // just the loader. A bad edit to either platform's asset fails here.
    auto settings = QzPointSystemSettings::LoadFile(
        std::string(ZORBEL_SOURCE_DIR) + "/assets/pointsystem/" + QzPointSystemSettings::AssetFileName(platform),
        &error);
    ASSERT_TRUE(settings.has_value()) << error;
    for (bool development : {true, false}) {
      settings->SetIsDevelopmentMode(development);
      EXPECT_GT(settings->AppId(), 0);
      EXPECT_FALSE(settings->AppToken().empty());
      EXPECT_FALSE(settings->AppKey().empty());
      // Has to stop the test on an empty URL, because back() on an empty string is undefined.
      ASSERT_FALSE(settings->ServerUrl().empty());
      // Request paths are appended to the URL as they are, without a separator: a base ending in
      // "/v1" would give "/v1api/...".
      EXPECT_EQ(settings->ServerUrl().back(), '/');
    }
  }
}

TEST(Settings, ModeSelectsItsContentAndIncompleteTextIsRefused) {
  // Both sections are present but leave out the key, the secret and the token, and the text is
  // still accepted. One loaded object then serves both modes: switching the flag changes what
  // AppId() and ServerUrl() return, with no second load.
  auto settings = QzPointSystemSettings::FromJson(
      R"({"_developmentSetting":{"_app_id":1,"server_url":"http://dev/"},
          "_productionSetting":{"_app_id":2,"server_url":"https://prod/"}})");
  ASSERT_TRUE(settings.has_value());
  settings->SetIsDevelopmentMode(true);
  EXPECT_EQ(settings->AppId(), 1);
  EXPECT_EQ(settings->ServerUrl(), "http://dev/");
  settings->SetIsDevelopmentMode(false);
  EXPECT_EQ(settings->AppId(), 2);

  std::string error;
  // The production section is absent, which is enough for refusal even when the development mode
  // is the one wanted. The error argument is optional, as the first call above shows.
  EXPECT_FALSE(QzPointSystemSettings::FromJson(R"({"_developmentSetting":{}})", &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(QzPointSystemSettings::FromJson("not json", &error).has_value());
}

}  // namespace
