/*
 * Builds the row objects for the gift-code and point-history lists, each with its view attached
 * and its text parts assigned. Texts start empty and are filled through the view later. Both rows
 * are created at position {0, 0}, because PointListPopupView::AddRow sets the real position and
 * scale from the row's index.
 */
#include "pointsystem/ingame/view/points/point_rows.h"

#include <string>

#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/view/points/gift_code_view.h"
#include "pointsystem/ingame/view/points/point_history_view.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using kit::RectTransform;

using ui::Hex;

constexpr unsigned kRow = 0xFFFFFF;
constexpr unsigned kCodeBox = 0xEEF1F8;

kit::UiText* LeftText(kit::GameObject& parent, const std::string& name, const RectTransform& rect, float size,
                      unsigned color, bool bold) {
  kit::UiText* text = ui::MakeText(parent, name, rect, "", size, Hex(color), bold);
  text->style.h_align = kit::HAlign::Left;
  return text;
}

}  // namespace

GiftCodeView* MakeGiftCodeRow(kit::GameObject& content, int index, IAnyMessageController& message,
                              kit::Platform& platform) {
  const std::string n = std::to_string(index);
  // At its drawn size: 900 wide in the 960-wide popup, 200 tall.
  kit::GameObject* row =
      ui::MakePanel(content, "GiftCodeRow_" + n, RectTransform::At({0.5f, 0}, {0, 0}, {900, 200}), Hex(kRow), 32);
  auto* view = row->AddComponent<GiftCodeView>(message, platform);
  // Top line: the date on the left, the brand on the right. Below: the code's box.
  view->dateText = LeftText(*row, "DateText", RectTransform::At({0, 0}, {32, 38}, {380, 48}, {0, 0.5f}), 34,
                            ui::palette::kMuted, false);
  view->pointText = LeftText(*row, "NameText", RectTransform::At({1, 0}, {-32, 38}, {460, 52}, {1, 0.5f}), 36,
                             ui::palette::kInk, true);
  view->pointText->style.h_align = kit::HAlign::Right;

  // The box is centred 134 below the row's top and 100 tall, so it spans 84 to 184 of the row's
  // 200, clear of the top line. Its width of 852 leaves 24 on each side.
  ui::ButtonParts copy =
      ui::MakeButton(*row, "GiftCodeCopyButton_" + n, RectTransform::At({0.5f, 0}, {0, 134}, {852, 100}), "", 40,
                     Hex(kCodeBox), Hex(ui::palette::kInk));
  // The label runs from 24 to 664 inside the box, and the copy tag from 692 to 842, so a long code
  // has 640 units before it nears the tag.
  copy.label->gameObject().Rect() = RectTransform::At({0, 0.5f}, {24, 0}, {640, 92}, {0, 0.5f});
  copy.label->style.h_align = kit::HAlign::Left;
  // The button's own label doubles as the code text, which puts the code inside the tap target.
  view->codeText = copy.label;
  kit::GameObject* tag =
      ui::MakePanel(*copy.object, "CopyTag", RectTransform::At({1, 0.5f}, {-10, 0}, {150, 76}, {1, 0.5f}),
                    Hex(ui::palette::kAccent), 38);
  // The tag lies over the button; with its image out of raycasts, a tap on it reaches the button
  // beneath.
  tag->GetComponent<kit::UiImage>()->raycastTarget = false;
  ui::MakeText(*tag, "Label", RectTransform::Fill(), "コピー", 34, Hex(0xFFFFFF), true);
  copy.object->AddComponent<CallbackButton>([view] { view->TapCopyButton(); });
  return view;
}

PointHistoryView* MakePointHistoryRow(kit::GameObject& content, int index) {
  // Built larger than it is drawn: at PointHistoryListView's scale of 0.65 it comes to 897 by 104,
  // which fits the default row pitch of 130 with 26 to spare.
  kit::GameObject* row = ui::MakePanel(content, "PointHistoryRow_" + std::to_string(index),
                                       RectTransform::At({0.5f, 0}, {0, 0}, {1380, 160}), Hex(kRow), 44);
  auto* view = row->AddComponent<PointHistoryView>();
  view->historyText = LeftText(*row, "HistoryText", RectTransform::Fill(), 52, ui::palette::kInk, false);
  // On a rect that fills its parent, a negative size delta is an inset: 96 less in width, 48 at
  // each side.
  view->historyText->gameObject().Rect().sizeDelta = {-96, 0};
  return view;
}

}  // namespace zorbel
