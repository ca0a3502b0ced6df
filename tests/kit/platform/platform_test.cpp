/*
 * Checks which addresses Platform agrees to open, and how a Platform built with true behaves when
 * it records opened addresses and keeps clipboard text without a desktop.
 */
#include "kit/platform/platform.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(Platform, OpensOnlyHttpAndHttpsAddresses) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.com/support?a=1", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"zorbel://open", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Platform::IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST(Platform, HeadlessOpenUrlOnlyRecordsAcceptedAddresses) {
  Platform platform(true);
  EXPECT_TRUE(platform.OpenUrl("https://example.com/store"));
  EXPECT_FALSE(platform.OpenUrl("ftp://example.com"));
  // Comparing the whole list shows that the refused ftp address left no entry behind.
  EXPECT_EQ(platform.OpenedUrls(), std::vector<std::string>{"https://example.com/store"});
}

TEST(Platform, HeadlessClipboardKeepsTextInProcess) {
  Platform platform(true);
  EXPECT_EQ(platform.ClipboardText(), "");
  platform.SetClipboardText("ギフトコード ABCD-1234");
  EXPECT_EQ(platform.ClipboardText(), "ギフトコード ABCD-1234");
}

TEST(Platform, SystemLanguageIsALowerCaseCode) {
  std::string language = Platform(true).SystemLanguage();
  ASSERT_GE(language.size(), 2u);
  // Letters only: a code with a region, such as "en-US", would fail here.
  for (char c : language) EXPECT_TRUE(c >= 'a' && c <= 'z') << language;
}

}  // namespace
}  // namespace kit
