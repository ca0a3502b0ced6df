/*
 * Covers the small shared widgets of the screens: the popup base and its generic form, the loading
 * icon and the text with links. The widgets are built on bare game objects and driven by direct
 * calls, clicks and hand-fed time steps, so no scene or frame loop is needed. The popup tests
 * follow what hiding resets and signals, and the link tests go from parsing the tags to opening an
 * address and finding the link at a point.
 */
#include <gtest/gtest.h>

#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/generic_popup.h"
#include "pointsystem/screens/common/hyperlink_ui.h"
#include "pointsystem/screens/common/loading_icon.h"

namespace zorbel::screens {
namespace {

TEST(PopupBaseTest, OnHideOncePerHideAlsoAtCreationAndScaleFollowsShowAndHide) {
  auto root = std::make_shared<kit::GameObject>("Popup");
  auto* popup = root->AddComponent<PopupBase>();
  int hides = 0;
  // Subscribed before Initialize, because Initialize itself hides the popup and that first signal
  // has to be counted.
  kit::Subscription sub = popup->OnHide().Subscribe([&](const kit::Unit&) { ++hides; });
  popup->Initialize();
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(root->ActiveSelf());
  popup->Show();
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(root->transform.localScale.x, 1);
  popup->Hide();
  popup->Hide();
  // One signal from Initialize and one from each Hide: hiding an already hidden popup still
  // signals.
  EXPECT_EQ(hides, 3);
  EXPECT_EQ(root->transform.localScale.x, 0);
}

TEST(GenericPopupTest, HideRestoresTheBoxSizeAndClearsTheTexts) {
  auto root = std::make_shared<kit::GameObject>("GenericPopup");
  GenericPopup::Parts parts;
  parts.title = root->CreateChild("Title")->AddComponent<kit::UiText>();
  parts.message = root->CreateChild("Message")->AddComponent<kit::UiText>();
  parts.backgroundButton = root->AddComponent<kit::Button>();
  parts.popupBgRect = root->CreateChild("Box");
  // This is the size that must come back after a Show that asked for 600 by 900.
  parts.popupBgRect->Rect().sizeDelta = {860, 560};
  auto* popup = root->AddComponent<GenericPopup>(parts);
  popup->Initialize();
  popup->Show("題", "本文", {600, 900});
  EXPECT_EQ(parts.popupBgRect->Rect().sizeDelta.y, 900);
  EXPECT_EQ(parts.message->text, "本文");
  // The popup is closed through its background here, so the click has to run the same reset as a
  // hide.
  parts.backgroundButton->Click();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(parts.popupBgRect->Rect().sizeDelta.x, 860);
  EXPECT_EQ(parts.popupBgRect->Rect().sizeDelta.y, 560);
  EXPECT_EQ(parts.title->text, "");
  EXPECT_EQ(parts.message->text, "");
}

TEST(LoadingIconTest, OneTurnPerSecondWhateverTheFrameRateAndStoppedItKeepsItsAngle) {
  for (int fps : {30, 60, 144}) {
    SCOPED_TRACE(fps);
    auto root = std::make_shared<kit::GameObject>("Icon");
    auto* icon = root->AddComponent<LoadingIcon>();
    icon->Play();
    // At 30 frames a second this is 15 steps of 1/30, at 144 it is 72 steps of 1/144. Both add up
    // to half a second and so to half a turn; the tolerance absorbs the rounding of the summed
    // floats.
    for (int i = 0; i < fps / 2; ++i) icon->Update(1.0f / static_cast<float>(fps));  // half a second
    EXPECT_NEAR(icon->AngleDegrees(), 180.0f, 0.05f);
    icon->Stop();
    icon->Update(0.5f);
    EXPECT_NEAR(icon->AngleDegrees(), 180.0f, 0.05f);
  }
}

TEST(HyperlinkUITest, TagsAreStrippedAndOnlyWebAddressesOpen) {
  std::vector<HyperlinkUI::Link> links;
  EXPECT_EQ(HyperlinkUI::StripTags("詳しくは<link=\"https://a.example/x\">こちら</link>へ", &links),
            "詳しくはこちらへ");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].id, "https://a.example/x");
  // A tag without its closing part is left in the text as it stands, and the list of links may be
  // null.
  EXPECT_EQ(HyperlinkUI::StripTags("<link=\"broken\">no end", nullptr), "<link=\"broken\">no end");

  std::vector<std::string> opened;
  kit::log::ScopedCapture capture;
  HyperlinkUI links_ui(nullptr, nullptr, [&](const std::string& url) { opened.push_back(url); });
  EXPECT_TRUE(links_ui.Open("https://example.com/a"));
  EXPECT_TRUE(links_ui.Open("http://example.com/b"));
  // The last entry has an accepted scheme but nothing behind it, so the scheme alone is not
  // enough.
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "myapp://x", "https://"}) {
    EXPECT_FALSE(links_ui.Open(refused)) << refused;
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a", "http://example.com/b"}));
}

TEST(HyperlinkUITest, TheLinkUnderThePoint) {
  HyperlinkUI ui(nullptr, nullptr, nullptr);
  ui.SetTaggedText("ab<link=\"https://x.example\">cd</link>ef");
  // Widths count the visible text "abcdef", not the tags: "cd" spans 20 to 40, so x = 25 hits it
  // and x = 45 does not. A width of 1000 keeps the text on one line of height 20, which puts y =
  // 25 below it.
  auto measure = [](std::string_view t) { return static_cast<float>(t.size()) * 10.0f; };  // 10 units a letter
  EXPECT_EQ(ui.LinkAt({5, 5}, 1000, measure, 20), nullptr);                                // "a"
  ASSERT_NE(ui.LinkAt({25, 5}, 1000, measure, 20), nullptr);                               // "c"
  EXPECT_EQ(ui.LinkAt({25, 5}, 1000, measure, 20)->id, "https://x.example");
  EXPECT_EQ(ui.LinkAt({45, 5}, 1000, measure, 20), nullptr);   // "e"
  EXPECT_EQ(ui.LinkAt({25, 25}, 1000, measure, 20), nullptr);  // below the text
}

}  // namespace
}  // namespace zorbel::screens
