// The mission popup: its card, the scroll area, the row and slot-entry
// templates and the list that places them.
#include <algorithm>

#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/mission/make_ball_mission_progress_data.h"
#include "pointsystem/ingame/view/i_slot_entry.h"
#include "pointsystem/ingame/view/mission_popup_view.h"
#include "pointsystem/ingame/view/mission_task_manage_view.h"
#include "pointsystem/ingame/view/mission_ui_parts.h"
#include "ui/scroll_view.h"
#include "pointsystem/ingame/view/slot_count_badge.h"
#include "shared/config/config_manager.h"
#include "shared/mission/mission_key.h"
#include "ui/callback_button.h"
#include "ui/disabled_style.h"
#include "ui/ui_builder.h"

namespace zorbel::mission_ui {
namespace {

using kit::RectTransform;

constexpr float kPanelWidth = 980;
// At a step of 170 from row to row, a height of 150 leaves a gap of 20.
constexpr kit::Vec2 kRowSize{900, 150};
constexpr float kListTop = 230;
// By the list's height formula, 40 + 170 x 6 = 1060; a new row step or height offset needs a new
// value here.
constexpr float kListMaxHeight = 1060;  // six whole rows
constexpr float kPanelBottom = 200;     // below the list: the close button
constexpr float kRowCorner = 28;
// The list's layout values.
constexpr float kTopOffsetY = -95;
// Negative, because the layout's y points up and each row goes below the one before.
constexpr float kBetweenY = -170;
// Row 0 is placed 95 below the content's top at any height. The last of n rows is placed 170 x n -
// 75 below it in content 170 x n + 40 tall, so 115 remain under that point for every n.
constexpr float kContentHeightOffset = 40;

// The text starts empty: fixed captions set it on the returned pointer, while the mission's texts
// are written later by the row's view.
kit::UiText* LeftText(kit::GameObject& parent, const std::string& name, const RectTransform& rect, float size,
                      unsigned color, bool bold) {
  kit::UiText* text = ui::MakeText(parent, name, rect, "", size, Hex(color), bold);
  text->style.h_align = kit::HAlign::Left;
  return text;
}

// The progress bar: a muted track and the filled part over it.
kit::UiImage* MakeGauge(kit::GameObject& row) {
  // A corner of 13 is half the height of 26, which gives the bar round ends.
  kit::GameObject* track = ui::MakePanel(row, "ProgressGauge", RectTransform::At({0, 0}, {34, 98}, {430, 26}, {0, 0}),
                                         Hex(ui::palette::kMuted, 0.35f), 13);
  track->GetComponent<kit::UiImage>()->raycastTarget = false;
  kit::GameObject* fill = ui::MakePanel(*track, "Fill", RectTransform::Fill(), Hex(ui::palette::kPositive), 13);
  auto* image = fill->GetComponent<kit::UiImage>();
  image->raycastTarget = false;
  // Stays empty until the view's first UpdateInfo sets the fill from the record's progress.
  image->fillAmount = 0;
  return image;
}

// The main button: "受取" on green, or "遊ぶ" under a grey overlay.
void MakeGetButton(kit::GameObject& row, const MissionData& mission, MissionTaskView::Parts& parts) {
  // The label starts as kPlayingText, matching the overlay below; the view's first UpdateInfo then
  // sets both from the record.
  ui::ButtonParts button =
      ui::MakeButton(row, "MissionGetButton_" + std::to_string(mission.MissionNumber),
                     RectTransform::At({1, 0.5f}, {-100, 0}, {170, 110}), MissionTaskView::kPlayingText, 44,
                     Hex(ui::palette::kPositive), Hex(0xFFFFFF));
  // Not yet claimable: the button in the interface's disabled grey (it still
  // takes a tap, which sends the player back to play).
  kit::GameObject* grey = ui::MakePanel(*button.object, "GreyOverlay", RectTransform::Fill(), ui::DisabledFaceColor(),
                                        button.image->cornerRadius);
  // The overlay lies over the button's face, so it must not catch the tap itself.
  grey->GetComponent<kit::UiImage>()->raycastTarget = false;
  // The overlay was added after the label and would cover it; as last sibling the label is drawn
  // on top again.
  button.label->gameObject().SetAsLastSibling();
  parts.stateText = button.label;
  parts.greyOverlay = grey;
  // The row has no view yet, as MakeRow adds it last. The callback therefore keeps the row object
  // and looks the view up at each tap.
  kit::GameObject* owner = &row;
  button.object->AddComponent<CallbackButton>([owner] {
    if (auto* view = owner->GetComponent<MissionTaskView>()) view->TapGetButton();
  });
}

// The cover of a locked row: the time left and the video button.
void MakeLockCover(kit::GameObject& row, const MissionData& mission, MissionTaskView::Parts& parts) {
  // Opaque: the row's own texts would read through it.
  kit::GameObject* cover = ui::MakePanel(row, "LockCover", RectTransform::Fill(), Hex(ui::palette::kBand), kRowCorner);
  parts.lockedMissionText =
      LeftText(*cover, "LockedMissionText", RectTransform::At({0, 0.5f}, {34, -30}, {560, 48}, {0, 0.5f}), 32,
               ui::palette::kMuted, true);
  // A fixed caption, so Parts gets no pointer to it.
  LeftText(*cover, "LockCaption", RectTransform::At({0, 0.5f}, {34, 28}, {140, 56}, {0, 0.5f}), 32, ui::palette::kMuted,
           true)
      ->text = "解除まで";
  // Written by Tick on every frame until the row has unlocked, so it needs no first value here.
  parts.timerText =
      LeftText(*cover, "TimerText", RectTransform::At({0, 0.5f}, {170, 28}, {400, 56}, {0, 0.5f}), 42, 0xFFFFFF, true);
  ui::ButtonParts unlock = ui::MakeButton(*cover, "MissionUnlockButton_" + std::to_string(mission.MissionNumber),
                                          RectTransform::At({1, 0.5f}, {-140, 0}, {250, 110}), "動画で解除", 38,
                                          Hex(ui::palette::kAccent), Hex(0xFFFFFF));
  kit::GameObject* owner = &row;
  unlock.object->AddComponent<CallbackButton>([owner] {
    if (auto* view = owner->GetComponent<MissionTaskView>()) view->TapUnlockButton();
  });
  // Nothing here hides the cover, not even for an unlocked mission: the view's first CheckTimer
  // does that once it has the record.
  parts.lockCover = cover;
}

MissionTaskView::Services RowServices(const Build& b) {
  PointSystemInstaller& in = b.context.installer;
  // Filled by position, so the order must follow the fields of Services. The scheduler at the end
  // is the context's, which lets a claim run on after its row is destroyed.
  return MissionTaskView::Services{in.AdvanceMissionEvents(), in.CompleteMissionNotice(), in.PointSystem(),
                                   in.ResetMissionProgress(), b.context.adManager,        b.context.analytics,
                                   b.context.routines};
}

// One mission row; its buttons find the row's view on the row object.
MissionTaskView* MakeRow(const Build& b, kit::GameObject& content, const MissionData& mission) {
  // The position {0, 0} is provisional: the list's Place sets the real one as soon as the row is
  // returned.
  kit::GameObject* row = ui::MakePanel(content, "MissionTask_" + std::to_string(mission.MissionNumber),
                                       RectTransform::At({0.5f, 0.5f}, {0, 0}, kRowSize), Hex(0xFFFFFF), kRowCorner);
  // Collects the pointers to the display parts while they are built; the view takes a copy at the
  // end.
  MissionTaskView::Parts parts;
  parts.missionText = LeftText(*row, "MissionText", RectTransform::At({0, 0}, {34, 22}, {560, 56}, {0, 0}), 38,
                               ui::palette::kInk, true);
  parts.progressGauge = MakeGauge(*row);
  parts.progressText = LeftText(*row, "ProgressText", RectTransform::At({0, 0}, {480, 88}, {130, 46}, {0, 0}), 32,
                                ui::palette::kInk, true);
  parts.pointText = ui::MakeText(*row, "PointText", RectTransform::At({1, 0.5f}, {-270, -14}, {130, 60}), "", 50,
                                 Hex(ui::palette::kAccent), true);
  ui::MakeText(*row, "PointUnit", RectTransform::At({1, 0.5f}, {-270, 36}, {130, 36}), "pt", 30,
               Hex(ui::palette::kMuted), true);
  MakeGetButton(*row, mission, parts);
  // Built after the other parts, so that the cover lies over the row's texts and its main button.
  MakeLockCover(*row, mission, parts);
  // Added last, because the constructor copies Parts and would miss a pointer set later. The view
  // has no record yet; the list's AddRow supplies it.
  return row->AddComponent<MissionTaskView>(RowServices(b), parts);
}

// The slot's entry at the head of the list.
kit::GameObject* MakeSlotEntry(ISlotEntry& slot, kit::GameObject& content) {
  kit::GameObject* row =
      ui::MakePanel(content, "SlotEntry", RectTransform::At({0.5f, 0.5f}, {0, 0}, kRowSize), Hex(0xFFF1D6), kRowCorner);
  LeftText(*row, "SlotTitle", RectTransform::At({0, 0}, {34, 22}, {560, 56}, {0, 0}), 40, ui::palette::kInk, true)
      ->text = "スロット";
  LeftText(*row, "SlotText", RectTransform::At({0, 0}, {34, 86}, {560, 46}, {0, 0}), 32, ui::palette::kMuted, true)
      ->text = "毎日回してポイントをゲット";
  ui::ButtonParts open =
      ui::MakeButton(*row, "LoadSlotSceneButton", RectTransform::At({1, 0.5f}, {-100, 0}, {170, 110}), "回す", 44,
                     Hex(ui::palette::kAccent), Hex(0xFFFFFF));
  // Refers to the slot object itself, which must therefore outlive the entry.
  open.object->AddComponent<CallbackButton>([&slot] { slot.OpenSlot(); });
  // A corner of 30 on a 60 x 60 panel makes the badge a circle.
  kit::GameObject* badge = ui::MakePanel(*open.object, "SlotCountBadge", RectTransform::At({1, 0}, {-8, 8}, {60, 60}),
                                         Hex(ui::palette::kDanger), 30);
  kit::UiText* count = ui::MakeText(*badge, "Count", RectTransform::Fill(), "", 36, Hex(0xFFFFFF), true);
  badge->AddComponent<SlotCountBadge>(&slot, count);
  return row;
}

// A null slot answers false before the config is asked. The result is not stored: the card's
// height uses it once, and the list asks again at every build.
bool SlotShown(const Build& b) { return b.slot && b.context.config.GetSlotActive(); }

// The returned function captures the installer and the display numbers by reference and not `b`,
// so it may outlive `b` but not those two.
MissionTaskManageView::RecordFactory RecordFactory(const Build& b) {
  PointSystemInstaller& in = b.context.installer;
  // Owned by the MissionUiRoot component, so the records made for MAKE_BALL depend on that object
  // staying alive.
  const BallDisplayNumber& numbers = *b.root.displayNumber;
  // The return type is spelled out because the two branches return different shared_ptr types,
  // from which a lambda cannot deduce one.
  return [&in, &numbers](const std::string& key) -> std::shared_ptr<BaseMissionProgressData> {
    if (key == MissionKey::MAKE_BALL) {
      return std::make_shared<MakeBallMissionProgressData>(in.MissionProgress(), in.Clock(), in.Config(), numbers);
    }
    return std::make_shared<BaseMissionProgressData>(in.MissionProgress(), in.Clock(), in.Config());
  };
}

MissionTaskManageView::Services ListServices(const Build& b) {
  PointSystemInstaller& in = b.context.installer;
  // Copied for the slotActive callback, which runs at every build of the list, when the Build
  // local to BuildMissionUi is long gone.
  const Build build = b;
  // Filled by position like the row's services: a field added to or moved within Services must be
  // matched here.
  return MissionTaskManageView::Services{in.MissionData().MissionDatas(),
                                         in.MissionCompletedCount(),
                                         in.MissionProgressDataRegister(),
                                         in.SaveCompletedMission(),
                                         in.MissionCompleteEvents(),
                                         in.ActionMissionEvents(),
                                         RecordFactory(b),
                                         [build] { return SlotShown(build); },
                                         &in.CompletedMissionCount()};
}

}  // namespace

// Builds the popup from the outside in: card, scroll area, popup component, then the list with its
// templates. The rows themselves are not made here but by the list when it starts.
MissionPopupView* BuildMissionPopup(const Build& b) {
  // The card fits the list (keys are fixed for the scene), up to a height
  // from which the list scrolls.
  const std::size_t rows = b.context.installer.MissionData().MissionDatas().Count() + (SlotShown(b) ? 1 : 0);
  // Subtracting the negative kBetweenY adds 170 per entry: three give 40 + 510 = 550, and seven
  // would give 1230 but are capped at 1060. An empty map still gets room for one row, 210, where
  // the all-claimed word can stand.
  const float listHeight =
      std::min(kListMaxHeight, kContentHeightOffset - kBetweenY * static_cast<float>(std::max<std::size_t>(rows, 1)));
  // The card adds the space above and below the list: with three entries, 230 + 550 + 200 = 980.
  ui::PopupShell shell =
      ui::MakePopupShell(b.popupCanvas, "MissionPopup", {kPanelWidth, kListTop + listHeight + kPanelBottom});
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 95}, {900, 90}), "ミッション", 66,
               Hex(ui::palette::kInk), true);
  ui::MakeText(*shell.panel, "Subtitle", RectTransform::At({0.5f, 0}, {0, 172}, {900, 50}),
               "ミッションをクリアしてポイントをもらおう", 34, Hex(ui::palette::kMuted), true);

  // The scroll area catches drags between the rows too.
  kit::GameObject* area = ui::MakePanel(
      *shell.panel, "MissionScroll",
      RectTransform::At({0.5f, 0}, {0, kListTop}, {kRowSize.x + 40, listHeight}, {0.5f, 0}), Hex(0xFFFFFF, 0), 0);
  kit::GameObject* content = area->CreateChild("Content");
  // Only a starting rect: each build of the list sets the content's real height through
  // SetContentHeight.
  content->Rect() = ScrollView::ContentRect(0);
  auto* scroll = area->AddComponent<ScrollView>(content);
  kit::GameObject* thumb = ui::MakePanel(*area, "ScrollThumb", RectTransform::At({1, 0}, {14, 0}, {10, 100}, {1, 0}),
                                         Hex(ui::palette::kMuted, 0.7f), 5);
  // The thumb only shows the position and must not catch drags meant for the list.
  thumb->GetComponent<kit::UiImage>()->raycastTarget = false;
  scroll->SetThumb(thumb);

  // Needs the finished scroll area, which its Show moves back to the top.
  auto* popup = shell.root->AddComponent<MissionPopupView>(scroll);
  popup->SetParts(shell.background, shell.panel);
  ui::ButtonParts close =
      ui::MakeButton(*shell.panel, "MissionPopupCloseButton", RectTransform::At({0.5f, 1}, {0, -95}, {380, 110}),
                     "閉じる", 46, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  close.object->AddComponent<CallbackButton>([popup] { popup->Close(); });

  // Copied for the row template, which the list calls again at every rebuild, after `b` is gone.
  const Build build = b;
  ISlotEntry* slot = b.slot;
  // On the popup's root, which stays active while the popup is hidden.
  auto* list = shell.root->AddComponent<MissionTaskManageView>(
      ListServices(b), *scroll,
      [build](kit::GameObject& parent, const MissionData& mission) { return MakeRow(build, parent, mission); },
      [slot](kit::GameObject& parent) { return slot ? MakeSlotEntry(*slot, parent) : nullptr; });
  // A child of the content, so Place can position it like a row. ResetTaskBars destroys only the
  // task rows and the slot entry, so this one object serves every build.
  kit::UiText* word = ui::MakeText(*content, "MissionAllClaimedText", RectTransform::At({0.5f, 0.5f}, {0, 0}, kRowSize),
                                   "今日のミッションはすべて達成しました！\nまた明日挑戦してね", 40,
                                   Hex(ui::palette::kInk), true);
  word->wrap = true;
  // Hidden until a build finds no task row left; CreateTasks switches it each time.
  word->gameObject().SetActive(false);
  list->allClaimedWord = &word->gameObject();
  // CreateTasks reads these values, so they must be set before the list's Start runs the first
  // build. They are the same constants the card's height was computed from, which keeps card and
  // content in agreement.
  list->topOffsetY = kTopOffsetY;
  list->betweenY = kBetweenY;
  list->contentHeightOffset = kContentHeightOffset;
  // Lets a tap on an uncleared row close this popup; without an owner such a tap does nothing in
  // the list.
  list->SetOwner(popup);
  return popup;
}

}  // namespace zorbel::mission_ui
