// The game screen's side of the point system: the side button with its
// mission badge, the point menu it opens, and the balance display.
#include <functional>
#include <vector>

#include "ui/config_popup_view.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/view/mission_badge_view.h"
#include "pointsystem/ingame/view/mission_popup_view.h"
#include "pointsystem/ingame/view/mission_ui_parts.h"
#include "pointsystem/ingame/view/point_display_view.h"
#include "pointsystem/ingame/view/side_popup_button.h"
#include "shared/config/config_manager.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel::mission_ui {
namespace {

using kit::RectTransform;

// The side button rests half off the left edge and slides out when tapped.
constexpr float kSideRestX = -74;
constexpr float kSideOutX = 16;
constexpr kit::Vec2 kSideSize{240, 116};
constexpr float kSideY = 92;
constexpr float kMenuTop = 170;
constexpr float kMenuWidth = 620;
constexpr float kMenuPitch = 140;

struct MenuEntry {
  const char* name;
  const char* label;
  std::function<void()> open;
};

// The red number on a button's corner, hidden at 0.
void AddMissionBadge(const Build& b, kit::GameObject& button) {
  kit::GameObject* badge = ui::MakePanel(button, "MissionBadge", RectTransform::At({1, 0}, {-6, 6}, {64, 64}),
                                         Hex(ui::palette::kDanger), 32);
  badge->GetComponent<kit::UiImage>()->raycastTarget = false;
  kit::UiText* number = ui::MakeText(*badge, "Number", RectTransform::Fill(), "", 38, Hex(0xFFFFFF), true);
  PointSystemInstaller& in = b.context.installer;
  const ISlotEntry* slot = b.context.config.GetSlotActive() ? b.slot : nullptr;
  badge->AddComponent<MissionBadgeView>(in.CompletedMissionCount(), in.CompletedMissionCountEvents(), slot, number);
}

std::vector<MenuEntry> MenuEntries(const Build& b, MissionPopupView& missionPopup) {
  const PointSystemUiContext::MenuEntries& m = b.context.menu;
  std::vector<MenuEntry> entries{{"MissionOpenButton", "ミッション", [&missionPopup] { missionPopup.Show(); }}};
  if (m.openExchange) entries.push_back({"ExchangeOpenButton", "ポイント交換", m.openExchange});
  if (m.openGiftCodes) entries.push_back({"GiftCodeOpenButton", "ギフトコード", m.openGiftCodes});
  if (m.openPointHistory) entries.push_back({"PointHistoryOpenButton", "ポイント履歴", m.openPointHistory});
  if (m.openGuideline) entries.push_back({"GuideLineOpenButton", "ガイドライン", m.openGuideline});
  return entries;
}

// The menu grows out of the side button's corner: its pivot is its top-left.
ConfigPopupView* BuildMenuPopup(const Build& b, MissionPopupView& missionPopup) {
  const std::vector<MenuEntry> entries = MenuEntries(b, missionPopup);
  const float height = 130 + kMenuPitch * static_cast<float>(entries.size()) + 150;
  ui::PopupShell shell = ui::MakePopupShell(b.popupCanvas, "PointMenuPopup", {kMenuWidth, height});
  shell.panel->Rect() = RectTransform::At({0, 0}, {kSideOutX, kMenuTop}, {kMenuWidth, height}, {0, 0});
  auto* menu = shell.root->AddComponent<ConfigPopupView>();
  menu->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 70}, {kMenuWidth - 40, 70}), "ポイントメニュー",
               50, Hex(ui::palette::kInk), true);
  float y = 130 + kMenuPitch / 2;
  for (const MenuEntry& entry : entries) {
    ui::ButtonParts button =
        ui::MakeButton(*shell.panel, entry.name, RectTransform::At({0.5f, 0}, {0, y}, {kMenuWidth - 80, 116}),
                       entry.label, 44, Hex(ui::palette::kPositive), Hex(0xFFFFFF));
    // The menu gets out of the way at once, then the chosen screen opens.
    std::function<void()> open = entry.open;
    button.object->AddComponent<CallbackButton>([menu, open] {
      menu->Hide(nullptr, 0);
      open();
    });
    if (std::string(entry.name) == "MissionOpenButton") AddMissionBadge(b, *button.object);
    y += kMenuPitch;
  }
  ui::ButtonParts close =
      ui::MakeButton(*shell.panel, "PointMenuCloseButton", RectTransform::At({0.5f, 1}, {0, -80}, {300, 100}), "閉じる",
                     42, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  close.object->AddComponent<CallbackButton>([menu] { menu->Close(); });
  return menu;
}

void BuildSideButton(const Build& b, kit::GameObject& band, ConfigPopupView& menu) {
  ui::ButtonParts side =
      ui::MakeButton(band, "PointMenuButton", RectTransform::At({0, 0}, {kSideRestX, kSideY}, kSideSize, {0, 0.5f}), "",
                     40, Hex(ui::palette::kAccent), Hex(0xFFFFFF));
  side.image->cornerRadius = kSideSize.y / 2;
  // The label and arrow sit on the part that stays on screen at rest; the
  // coin shows when the button is out.
  side.label->gameObject().Rect() = RectTransform::At({1, 0.5f}, {-96, 0}, {140, kSideSize.y});
  side.label->text = "ポイント";
  side.label->style.pixel_size = 32;
  ui::MakeText(*side.object, "Arrow", RectTransform::At({1, 0.5f}, {-18, 0}, {34, kSideSize.y}), "▶", 32, Hex(0xFFFFFF),
               true);
  kit::GameObject* coin =
      ui::MakePanel(*side.object, "Coin", RectTransform::At({0, 0.5f}, {36, 0}, {76, 76}), Hex(0xFFD54A), 38);
  coin->GetComponent<kit::UiImage>()->raycastTarget = false;
  ui::MakeText(*coin, "Glyph", RectTransform::Fill(), "P", 46, Hex(ui::palette::kInk), true);
  side.object->AddComponent<SidePopupButton>(&menu, kSideRestX, kSideOutX);
  AddMissionBadge(b, *side.object);
}

void BuildPointDisplay(const Build& b, kit::GameObject& band) {
  kit::GameObject* panel =
      ui::MakePanel(band, "PointDisplay", RectTransform::At({0, 0}, {16, 222}, {236, 84}, {0, 0.5f}),
                    Hex(ui::palette::kBand, 0.85f), 42);
  panel->GetComponent<kit::UiImage>()->raycastTarget = false;
  kit::UiText* text = ui::MakeText(*panel, "PointText", RectTransform::Fill(), "", 44, Hex(0xFFFFFF), true);
  PointSystemInstaller& in = b.context.installer;
  panel->AddComponent<PointDisplayView>(in.User(), in.UserData(), text, "pt");
}

}  // namespace

void BuildPointMenu(const Build& b, MissionPopupView& missionPopup) {
  ConfigPopupView* menu = BuildMenuPopup(b, missionPopup);
  // The side button and the balance lie in the safe area, clear of a notch.
  kit::GameObject* band = ui::MakeSafeAreaPanel(b.context.canvas, "PointBandSafeArea");
  BuildPointDisplay(b, *band);
  BuildSideButton(b, *band, *menu);
}

}  // namespace zorbel::mission_ui
