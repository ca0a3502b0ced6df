// The mission-complete banner: each mission announced once, and never over
// a popup: a notice that comes while one is shown waits until it has gone.
#include <gtest/gtest.h>

#include "app/views/mission_complete_notice_view.h"
#include "app_fixture.h"
#include "kit/scene/game_object.h"
#include "kit/ui/ui_text.h"
#include "ui/base_popup_view.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using testing::AppFixture;

// Drives the notice view in a stepped scene and judges it by the banner's vertical position alone.
// SetUp puts the banner and a popup on one canvas, hands the view the presenter and ends with a
// step, so a test starts with the banner at rest. Notices go in through the presenter, time passes
// through the fixture's steps, and Y() tells whether the banner has moved.
struct NoticeTest : ::testing::Test {
  AppFixture f;
  CompleteMissionNoticePresenter presenter;
  MissionCompleteNoticeView* notice = nullptr;
  BasePopupView* popup = nullptr;
  void SetUp() override {
    kit::GameObject* canvas = f.scene->CreateObject("Canvas");
    kit::GameObject* banner = canvas->CreateChild("MissionCompleteNotice");
    banner->Rect() = kit::RectTransform::At({0.5f, 0}, {0, -200}, {740, 170}, {0.5f, 0});
    kit::UiText* description = ui::MakeText(*banner, "Description", kit::RectTransform::Fill(), "", 36, {0, 0, 0, 1});
    notice = banner->AddComponent<MissionCompleteNoticeView>(presenter, description, nullptr, false);
    ui::PopupShell shell = ui::MakePopupShell(*canvas, "BigBallPopup", {800, 600});
    popup = shell.root->AddComponent<BasePopupView>();
    popup->SetParts(shell.background, shell.panel);
    f.Step();
  }
  float Y() const { return notice->gameObject().Rect().anchoredPosition.y; }
};

TEST_F(NoticeTest, WaitsForTheOpenPopupAndAnnouncesEachMissionOnce) {
  // Taken after SetUp's step, so it holds whatever place the view has chosen by then; the later
  // checks compare with it.
  const float hidden = Y();
  popup->Show();
  presenter.Notice({"はじめてボールを合体させよう", 7, 1});
  f.StepSeconds(1);
  EXPECT_FLOAT_EQ(Y(), hidden) << "not over the popup";
  popup->Hide(nullptr, 0);
  f.StepSeconds(0.5);
  EXPECT_GT(Y(), hidden) << "in once the popup has gone (y grows down)";
  f.StepSeconds(5);
  EXPECT_FLOAT_EQ(Y(), hidden) << "back up after its time";
  // Text and both numbers repeat the first notice, so the banner stays put only if the earlier
  // announcement is remembered.
  presenter.Notice({"はじめてボールを合体させよう", 7, 1});
  f.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Y(), hidden) << "the same mission is announced once";
}

}  // namespace
}  // namespace zorbel
