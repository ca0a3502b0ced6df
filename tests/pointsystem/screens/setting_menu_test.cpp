/*
 * Covers the settings menu in three parts: the popup that selects the music, the step that gathers
 * the menu's data and the view that shows it. The popup is tested with real toggles in one group
 * and a list of the emitted indices. The gathering step asks the client for the user information
 * and hands one record to a recording presenter when the answer comes. The view is then given such
 * a record directly, and its buttons are clicked before and after.
 */
#include <gtest/gtest.h>

#include "fake_point_system.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/settingmenu/bgm_selecting_popup.h"
#include "pointsystem/screens/settingmenu/setting_menu_view.h"
#include "pointsystem/screens/settingmenu/show_setting_menu.h"

namespace zorbel::screens {
namespace {

using testing::FakePointSystem;
namespace qz = Qz::PointSystem;

struct BgmFixture : ::testing::Test {
  std::shared_ptr<kit::GameObject> root = std::make_shared<kit::GameObject>("BgmSelectingPopup");
  // The order of the members matters: the toggles use the root and the group, the popup uses the
  // toggles, and the subscription uses the popup and the list.
  ToggleGroup group;
  Toggle* first = MakeToggle("Bgm1");
  Toggle* second = MakeToggle("Bgm2");
  Toggle* off = MakeToggle("Off");
  BgmSelectingPopup* popup = MakePopup();
  std::vector<int> emitted;
  // Made after the popup has been initialized, so the list holds only what later calls and taps
  // emit.
  kit::Subscription sub = popup->OnChangeBgm().Subscribe([this](const int& i) { emitted.push_back(i); });

  Toggle* MakeToggle(const std::string& name) {
    kit::GameObject* obj = root->CreateChild(name);
    auto* check = obj->CreateChild("Check")->AddComponent<kit::UiImage>();
    return obj->AddComponent<Toggle>(obj->AddComponent<kit::Button>(), check, &group);
  }
  BgmSelectingPopup* MakePopup() {
    BgmSelectingPopup::Parts parts;
    parts.toggleGroup = &group;
    parts.bgm1Toggle = first;
    parts.bgm2Toggle = second;
    parts.bgmOffToggle = off;
    parts.closeButton = root->CreateChild("Close")->AddComponent<kit::Button>();
    auto* p = root->AddComponent<BgmSelectingPopup>(parts);
    p->Initialize();
    return p;
  }
  kit::Button* ButtonOf(Toggle* t) { return t->gameObject().GetComponent<kit::Button>(); }
};

TEST_F(BgmFixture, ShowAtTurnsTheIndexOnAndTapsEmitTheirIndexOnce) {
  // The index -1 selects the off toggle. Turning it on through ShowAt emits just as a tap does.
  popup->ShowAt(-1);
  EXPECT_TRUE(off->IsOn());
  EXPECT_EQ(emitted, std::vector<int>{-1});
  popup->ShowAt(-1);  // already on: nothing
  EXPECT_EQ(emitted, std::vector<int>{-1});
  ButtonOf(second)->Click();
  EXPECT_TRUE(second->IsOn());
  EXPECT_FALSE(off->IsOn());
  // A tap on the toggle that is on would switch it off and leave none selected. The group refuses
  // this, and nothing is emitted.
  ButtonOf(second)->Click();  // the group keeps one on while shown
  EXPECT_TRUE(second->IsOn());
  EXPECT_EQ(emitted, (std::vector<int>{-1, 1}));
  // The emitted value is the index of the toggle that went on, so 7 arrives as -1.
  popup->ShowAt(7);  // any other value: off
  EXPECT_TRUE(off->IsOn());
  EXPECT_EQ(emitted, (std::vector<int>{-1, 1, -1}));
  popup->Hide();
  // The ban on switching the last toggle off holds only while the popup is shown.
  EXPECT_TRUE(group.allowSwitchOff);
}

struct RecordingPresenter : IPsSettingMenuPresenter {
  std::vector<SettingMenuViewSignal> shown;
  void Visualize(const SettingMenuViewSignal& s) override { shown.push_back(s); }
};

TEST(ShowSettingMenuTest, RecordAfterTheUserInformationWithTheMaskedIdAndTheAssetsLinks) {
  FakePointSystem client;
  BgmEntity bgm;
  // Set before Drive and expected back in the record, since the music index comes from this entity
  // and not from the server's answer.
  bgm.CurrentBgmIndex = 1;
  SettingMenuSettings settings;
  settings.Initialize("https://c.example", "https://p.example", "https://t.example");
  RecordingPresenter presenter;
  ShowSettingMenu show(client, bgm, settings, presenter);
  show.Drive();
  // Drive returns with the request still open, so the presenter must not have been called with a
  // half-filled record.
  EXPECT_TRUE(presenter.shown.empty());  // nothing waits: shown on the answer
  qz::UserInfo::UserInfoResult info;
  info.user_id = 4711;
  client.userInfo.Answer(info);
  ASSERT_EQ(presenter.shown.size(), 1u);
  // The id 4711 is wrapped in "xx" on both sides for display.
  EXPECT_EQ(presenter.shown[0].DisplayableUserId, "xx4711xx");
  EXPECT_EQ(presenter.shown[0].BgmIndex, 1);
  EXPECT_FALSE(presenter.shown[0].IsInReview);
  EXPECT_EQ(presenter.shown[0].ContactUrl, "https://c.example");
  EXPECT_EQ(presenter.shown[0].TermsOfServiceUrl, "https://t.example");

  // The first request has been answered, so an empty callback list after the second Drive means
  // that no new one was sent.
  client.hasToken = false;  // no token: no request, the menu stays unfilled
  show.Drive();
  EXPECT_TRUE(client.userInfo.callbacks.empty());
}

TEST(SettingMenuViewTest, VersionLabelAndButtonsThatNeedARecordWaitForIt) {
  auto root = std::make_shared<kit::GameObject>("SettingMenu");
  std::vector<std::string> opened;
  SettingMenuView::Parts parts;
  parts.appVersionText = root->CreateChild("Version")->AddComponent<kit::UiText>();
  parts.nickNameText = root->CreateChild("UserId")->AddComponent<kit::UiText>();
  parts.bugReportButton = root->CreateChild("Report")->AddComponent<kit::Button>();
  parts.pointHistoryButton = root->CreateChild("History")->AddComponent<kit::Button>();
  parts.appVersion = "1.2.3";
  parts.openUrl = [&](const std::string& url) { opened.push_back(url); };
  // Text left over from the layout must be gone as soon as the view is created, not only when a
  // record arrives.
  parts.nickNameText->text = "placeholder";
  auto* view = root->AddComponent<SettingMenuView>(parts);
  EXPECT_EQ(parts.appVersionText->text, "Ver 1.2.3");
  EXPECT_EQ(parts.nickNameText->text, "");
  // The address comes with the record, so before Show this click has nothing to open.
  parts.bugReportButton->Click();
  EXPECT_TRUE(opened.empty());
  SettingMenuViewSignal signal;
  signal.DisplayableUserId = "xx1xx";
  signal.ContactUrl = "https://c.example";
  // This flag hides the history button while the report button keeps working.
  signal.IsInReview = true;
  view->Show(signal);
  EXPECT_EQ(parts.nickNameText->text, "xx1xx");
  EXPECT_FALSE(parts.pointHistoryButton->gameObject().ActiveSelf());
  parts.bugReportButton->Click();
  EXPECT_EQ(opened, std::vector<std::string>{"https://c.example"});
}

}  // namespace
}  // namespace zorbel::screens
