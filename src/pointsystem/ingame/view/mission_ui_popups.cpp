// The popups a claim ends with (the point gain, or the claim that brought no
// points) and the developer window.
#include "ui/config_popup_view.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/mission/i_mission_completed_count_controller.h"
#include "pointsystem/ingame/view/debug_window.h"
#include "pointsystem/ingame/view/mission_complete_debug_button.h"
#include "pointsystem/ingame/view/mission_ui_parts.h"
#include "pointsystem/ingame/view/point_get_failed_popup.h"
#include "pointsystem/ingame/view/point_get_popup_check_view.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel::mission_ui {
namespace {

using kit::RectTransform;

// The per-popup wording and colours for MakePopup. Callers fill it with an unnamed brace list, so
// the field order is part of the contract: title, its size and colour, then the close button's
// object name and label.
struct PopupTexts {
  std::string title;
  float titleSize;
  unsigned titleColor;
  std::string closeName;
  std::string closeLabel;
};

// Builds the frame both popups share and leaves the middle of the panel to the caller. The title
// is placed from the top edge and the close button from the bottom edge, so both keep their
// margins at any height: in a panel 760 high the button sits at 760 - 95 = 665, in one 1000 high
// at 905.
ConfigPopupView* MakePopup(kit::GameObject& canvas, const std::string& name, kit::Vec2 size, const PopupTexts& t) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, name, size);
  auto* popup = shell.root->AddComponent<ConfigPopupView>();
  popup->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 100}, {size.x - 60, 110}), t.title, t.titleSize,
               Hex(t.titleColor), true);
  ui::ButtonParts close = ui::MakeButton(*shell.panel, t.closeName, RectTransform::At({0.5f, 1}, {0, -95}, {400, 120}),
                                         t.closeLabel, 48, Hex(ui::palette::kPositive), Hex(0xFFFFFF));
  close.object->AddComponent<CallbackButton>([popup] { popup->Close(); });
  return popup;
}

// Only the fixed wording is written here. The balance text starts empty and is filled by
// PointGetPopupCheckView just before it shows the popup.
void BuildPointGetPopup(const Build& b) {
  ConfigPopupView* popup = MakePopup(b.popupCanvas, "PointGetPopup", {840, 760},
                                     {"ポイント獲得！", 56, ui::palette::kAccent, "PointGetCloseButton", "OK"});
  kit::GameObject& panel = *popup->Panel();
  ui::MakeText(panel, "Message", RectTransform::At({0.5f, 0}, {0, 215}, {760, 60}),
               "ミッション達成でポイントをもらいました", 36, Hex(ui::palette::kInk), true);
  ui::MakeText(panel, "BalanceCaption", RectTransform::At({0.5f, 0}, {0, 320}, {760, 50}), "現在のポイント", 34,
               Hex(ui::palette::kMuted), true);
  kit::UiText* balance = ui::MakeText(panel, "BalanceText", RectTransform::At({0.5f, 0}, {0, 430}, {760, 130}), "", 110,
                                      Hex(ui::palette::kInk), true);
  PointSystemInstaller& in = b.context.installer;
  // The check view sits on the popup's own object because it climbs from there to the topmost
  // parent to see whether the canvas is switched on. Under another canvas it would test the wrong
  // one.
  popup->gameObject().AddComponent<PointGetPopupCheckView>(in.User(), in.UserData(), popup, balance);
}

void BuildPointGetFailedPopup(const Build& b) {
  ConfigPopupView* popup =
      MakePopup(b.popupCanvas, "PointGetFailedPopup", {880, 1000},
                {"ポイントが反映されませんでした", 48, ui::palette::kDanger, "PointGetFailedCloseButton", "閉じる"});
  kit::GameObject& panel = *popup->Panel();
  kit::UiText* message = ui::MakeText(panel, "Message", RectTransform::At({0.5f, 0}, {0, 290}, {780, 170}),
                                      "ミッションは達成済みですが、ポイントが増えていません。"
                                      "お問い合わせの際は下の内容をお知らせください。",
                                      34, Hex(ui::palette::kInk));
  // The message is two sentences joined into one string with no line break, so it needs wrapping
  // to fit the 780 wide area.
  message->wrap = true;
  kit::GameObject* box =
      ui::MakePanel(panel, "ClaimInfo", RectTransform::At({0.5f, 0}, {0, 560}, {700, 250}), Hex(0xFFFFFF), 28);
  // The three texts start empty and are handed over as pointers; their rows are 70 apart (55, 125,
  // 195) inside the 250 high box.
  PointGetFailedPopup::Parts parts;
  parts.popup = popup;
  parts.numberText = ui::MakeText(*box, "NumberText", RectTransform::At({0.5f, 0}, {0, 55}, {640, 56}), "", 40,
                                  Hex(ui::palette::kInk), true);
  parts.idText = ui::MakeText(*box, "IdText", RectTransform::At({0.5f, 0}, {0, 125}, {640, 56}), "", 40,
                              Hex(ui::palette::kInk), true);
  parts.timeText = ui::MakeText(*box, "TimeText", RectTransform::At({0.5f, 0}, {0, 195}, {640, 56}), "", 36,
                                Hex(ui::palette::kMuted), true);
  PointSystemInstaller& in = b.context.installer;
  // Services holds references, so the temporary itself may go, but the objects behind it must
  // outlast the popup. They come from the installer, which lives for the whole run.
  popup->gameObject().AddComponent<PointGetFailedPopup>(
      PointGetFailedPopup::Services{in.User(), in.UserData(), in.MissionCompleteEvents(), in.Clock()}, parts);
}

// The current mission of the map's first key that still has one.
const MissionData* FirstCurrentMission(PointSystemInstaller& in) {
  // The completed count doubles as the index of the current mission: with three rows and one
  // completed, the result is rows[1]; with three completed the key is finished and the search
  // moves on. An empty row list is passed over the same way.
  for (const auto& [key, rows] : in.MissionData().MissionDatas().Entries()) {
    const int completed = in.MissionCompletedCount().GetMissionCompletedCount(key);
    // The sign is tested before the cast, as a negative count would turn into a huge index. The
    // result points into the stored rows and is not a copy.
    if (completed >= 0 && completed < static_cast<int>(rows.size())) return &rows[static_cast<std::size_t>(completed)];
  }
  // Reached when there are no keys or none has a mission left; the caller has to check for null.
  return nullptr;
}

}  // namespace

void BuildPointPopups(const Build& b) {
  BuildPointGetPopup(b);
  BuildPointGetFailedPopup(b);
}

// Builds the window whatever the kind of build and leaves the hiding to DebugWindow, which is told
// whether this is a development build.
void BuildDebugWindow(const Build& b) {
  PointSystemInstaller& in = b.context.installer;
  kit::GameObject* window =
      ui::MakePanel(b.context.canvas, "DebugWindow", RectTransform::At({1, 0}, {-16, 395}, {300, 220}, {1, 0.5f}),
                    Hex(ui::palette::kBand, 0.8f), 24);
  window->AddComponent<DebugWindow>(in.IsDevelopment());
  ui::ButtonParts button =
      ui::MakeButton(*window, "MissionCompleteDebugButton", RectTransform::At({0.5f, 0}, {0, 60}, {280, 90}),
                     "ミッション達成", 34, Hex(ui::palette::kDanger), Hex(0xFFFFFF));
  // The point-system screens, by their host scene's name (the package is not linked here).
  ui::ButtonParts screens =
      ui::MakeButton(*window, "PointScreensDebugButton", RectTransform::At({0.5f, 0}, {0, 160}, {280, 90}),
                     "ポイント画面", 34, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  screens.object->AddComponent<CallbackButton>([] { kit::SceneManager::Main().LoadScene("PointScreensHost"); });
  // The button gets the run-long scheduler, so a routine started on it does not depend on this
  // window staying alive.
  auto* debug = button.object->AddComponent<MissionCompleteDebugButton>(in.PointSystem(), b.context.routines);
  // The mission is picked once, while the window is built, and its two values are copied. With no
  // current mission the button keeps its own defaults.
  if (const MissionData* mission = FirstCurrentMission(in)) {
    debug->missionId = mission->MissionID;
    debug->missionNumber = mission->MissionNumber;
  }
}

}  // namespace zorbel::mission_ui
