// The texts of the consent flow: the region check's message, the developer's
// placeholders and links, and which links may open.
#include <gtest/gtest.h>

#include "consent/dialog/dialog_link.h"
#include "consent/privacy_tracking_developer_info.h"
#include "consent/tracking_response.h"

namespace zorbel {
namespace {

TEST(TrackingResponseTest, AMessageCountsOnlyWhenItHasMoreThanWhiteSpace) {
  // White space includes characters beyond ASCII, as the rows with escaped bytes show; a single x
  // after one of them makes a message. A missing or numeric message still parses, but counts as
  // none.
  const std::pair<const char*, bool> cases[] = {{R"({"message":"Agree?"})", true},
                                                {R"({"message":""})", false},
                                                {R"({"message":" \t\r\n"})", false},
                                                {"{\"message\":\"\xE3\x80\x80\xC2\xA0\"}", false},
                                                {"{\"message\":\"\xE3\x80\x80x\"}", true},
                                                {R"({"country_code":"FR"})", false},
                                                {R"({"message":12})", false}};
  for (const auto& [text, has] : cases) {
    auto response = TrackingResponse::Parse(text);
    ASSERT_TRUE(response) << text;
    EXPECT_EQ(response->HasMessage(), has) << text;
  }
  // An array or a bare string is valid JSON but not an object, so it is refused like HTML or empty
  // text.
  for (const char* notJson : {"<html></html>", "", "[1,2]", "\"message\""})
    EXPECT_FALSE(TrackingResponse::Parse(notJson)) << notJson;
}

TEST(DeveloperInfoTest, PlaceholdersAreReplacedEverywhereAndInOrder) {
  // The name carries a placeholder of its own to make the order of replacement visible.
  PrivacyTrackingDeveloperInfo info("Studio %P_LINK%", "example.com", "https://p", "https://t");
  // The name goes in first, so a placeholder inside it is replaced as well.
  EXPECT_EQ(info.ApplyDeveloperInfoToDialogFormatText("%D_NAME%|%T_LINK%|%P_LINK%|%D_NAME%"),
            "Studio https://p|https://t|https://p|Studio https://p");
  const std::string links = info.GetDeveloperLinksText();
  auto found = DialogLink::Find(links);
  // The links come out in a fixed order, terms before privacy policy, each with the address given
  // to the constructor.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].target, "https://t");
  EXPECT_EQ(found[0].label, "Terms of Service");
  EXPECT_EQ(found[1].target, "https://p");
  EXPECT_EQ(found[1].label, "Privacy Policy");
  // Removing the links takes their labels away too and leaves only the developer's name, with its
  // own placeholder already filled in.
  EXPECT_EQ(DialogLink::PlainTextWithoutLinks(links), "Studio https://p");
}

TEST(DeveloperInfoTest, TheTrackingUrlAsksPastEveryCache) {
  PrivacyTrackingDeveloperInfo info("Studio", "zorbel.example.com", "", "");
  const std::string url = info.TrackingUrl();
  EXPECT_EQ(url.rfind("https://zorbel.example.com/apps/tracking/?nocache=", 0), 0u) << url;
  // The text after the first equals sign is the changing number, expected between 0 and 999.
  const int ms = std::stoi(url.substr(url.find('=') + 1));
  EXPECT_GE(ms, 0);
  EXPECT_LE(ms, 999);
  EXPECT_NE(info.DebugTrackingUrl().find("&debug_area=FR"), std::string::npos);
  // A base that already names its scheme keeps it, where a bare domain gets https, and its
  // trailing slash is not doubled.
  EXPECT_EQ(PrivacyTrackingDeveloperInfo::TrackingUrlFor("http://127.0.0.1:8765/", 7),
            "http://127.0.0.1:8765/apps/tracking/?nocache=7");
}

TEST(DialogLinkTest, OnlyHttpAndHttpsAddressesOpen) {
  // An allowed scheme is not enough by itself: an https address with a space in it is refused, as
  // is an empty one.
  const std::pair<const char*, bool> cases[] = {{"https://example.com/privacy", true},
                                                {"http://example.com", true},
                                                {"javascript:alert(1)", false},
                                                {"file:///etc/passwd", false},
                                                {"intent://x", false},
                                                {"https://a b", false},
                                                {"", false}};
  for (const auto& [target, openable] : cases) EXPECT_EQ(DialogLink::IsOpenable(target), openable) << target;
}

}  // namespace
}  // namespace zorbel
