/*
 * Builds the point system's screens in code: popups on one canvas, a message banner on another,
 * and a plain object for the house ad and the error popups. Each builder makes a popup shell, puts
 * the view component on its root, fills the panel and writes pointers to the texts and child
 * popups into the view's public fields. Buttons reach their view through captured pointers or
 * references, so a view has to live as long as its buttons. The views get their services from the
 * installer. The menu callbacks come last, once the popups they show exist.
 */
#include "pointsystem/ingame/view/points/points_ui.h"

#include <memory>
#include <string>

#include "kit/scene/game_object.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/exchange/exchange_point.h"
#include "pointsystem/ingame/exchange/exchange_point_view.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/view/points/any_message_view.h"
#include "pointsystem/ingame/view/points/error_canvas.h"
#include "pointsystem/ingame/view/points/exchange_popup_check_view.h"
#include "pointsystem/ingame/view/points/gift_code_list_view.h"
#include "pointsystem/ingame/view/points/gift_code_page_button.h"
#include "pointsystem/ingame/view/points/guide_line_popup_view.h"
#include "pointsystem/ingame/view/points/house_ad_view.h"
#include "pointsystem/ingame/view/points/point_change_popup_view.h"
#include "pointsystem/ingame/view/points/point_history_list_view.h"
#include "pointsystem/ingame/view/points/point_rows.h"
#include "pointsystem/ingame/view/points/points_platform.h"
#include "pointsystem/ingame/view/points/web_link_button.h"
#include "pointsystem/ingame/view/scroll_view.h"
#include "shared/config/config_manager.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using kit::RectTransform;
using kit::Vec2;

using ui::Hex;

constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kFrame = 0xF1E6D2;

// The services' object: the stand-in house-ad loader lives as long as the scene.
kit::GameObject* MakeCanvas(kit::Scene& scene, const std::string& name, int order) {
  // Each canvas is an object of its own in the scene; `order` ranks it against the other canvases,
  // while popups on the same canvas are ranked by creation order.
  kit::GameObject* obj = scene.CreateObject(name);
  obj->AddComponent<kit::Canvas>()->sortingOrder = order;
  return obj;
}

// Makes a button with a white 46-pixel label and runs `action` on a click. The parts are returned
// so a caller can restyle the result, as the brand buttons do with 54 and the round close button
// with 72. Whatever `action` captures must outlive the button.
ui::ButtonParts AddButton(kit::GameObject& parent, const std::string& name, const RectTransform& rect,
                          const std::string& label, unsigned color, std::function<void()> action) {
  ui::ButtonParts parts = ui::MakeButton(parent, name, rect, label, 46, Hex(color), Hex(kWhite));
  parts.object->AddComponent<CallbackButton>(std::move(action));
  return parts;
}

// The title sits 95 below the panel's top edge whatever the panel's height, so the same call
// serves cards from 600 to 1500 tall.
kit::UiText* AddTitle(kit::GameObject& panel, const std::string& text, unsigned color = ui::palette::kInk) {
  return ui::MakeText(panel, "Title", RectTransform::At({0.5f, 0}, {0, 95}, {800, 80}), text, 58, Hex(color), true);
}

// `y` is measured downwards from the panel's top. The text is returned so that a caller can keep
// it or change its size.
kit::UiText* AddMessage(kit::GameObject& panel, float y, float height, const std::string& text) {
  kit::UiText* message = ui::MakeText(panel, "Message", RectTransform::At({0.5f, 0}, {0, y}, {740, height}), text, 40,
                                      Hex(ui::palette::kInk));
  // Without wrapping, a notice longer than the 740 width would run on in one line instead of using
  // the height given.
  message->wrap = true;
  return message;
}

// Fills `shell` before it returns, so the caller can go on adding to `shell->panel`. The remaining
// arguments go to the view's constructor. A popup that needs another component on its root first,
// like the exchange popup, does these steps by hand.
template <class Popup, class... Args>
Popup* MakePopup(kit::GameObject& canvas, const std::string& name, Vec2 size, ui::PopupShell* shell, Args&&... args) {
  *shell = ui::MakePopupShell(canvas, name, size);
  auto* popup = shell->root->AddComponent<Popup>(std::forward<Args>(args)...);
  popup->SetParts(shell->background, shell->panel);
  return popup;
}

// A small popup with a title, a message and its close button.
BasePopupView* BuildNoticePopup(kit::GameObject& canvas, const std::string& name, const std::string& title,
                                const std::string& message, unsigned titleColor) {
  ui::PopupShell shell;
  auto* popup = MakePopup<BasePopupView>(canvas, name, {840, 600}, &shell);
  AddTitle(*shell.panel, title, titleColor);
  AddMessage(*shell.panel, 260, 200, message);
  // The button's name is derived from the popup's: "ExchangeErrorPopup" gives
  // "ExchangeErrorPopupCloseButton". Renaming a popup renames its button too.
  AddButton(*shell.panel, name + "CloseButton", RectTransform::At({0.5f, 1}, {0, -90}, {380, 110}), "閉じる",
            ui::palette::kMuted, [popup] { popup->Hide(nullptr, 0.3f); });
  return popup;
}

// --- the exchange popup ------------------------------------------------------

struct Brand {
  // One row of the exchange popup. `name` only ends the object names ("ExchangeFrame_PayPay",
  // "ExchangeButton_PayPay"); `label` is the text on the button.
  ExchangeType type;
  const char* name;
  const char* label;
  unsigned color;
};
// The order here is the order on screen from top to bottom and the order of `exchangeButtons`. A
// new entry also needs its own branch in the click handler below, or its button does nothing.
constexpr Brand kBrands[] = {
    {ExchangeType::Amazon, "Amazon", "Amazonギフトカード", 0x2B2F4A},
    {ExchangeType::PayPay, "PayPay", "PayPayポイント", 0xE0605E},
    {ExchangeType::Rakuten, "Rakuten", "楽天ポイントギフト", 0xBF3A3A},
};

// The header and the close button hang on the popup's root, not on its panel, and are handed to
// the view through `header` and `closeButton`.
void BuildExchangeHeader(PointChangePopupView& popup, kit::GameObject& root) {
  popup.header = ui::MakePanel(root, "PointChangeHeader", RectTransform::At({0.5f, 0.5f}, {0, 0}, {760, 150}),
                               Hex(ui::palette::kAccent), 60);
  ui::MakeText(*popup.header, "Title", RectTransform::Fill(), "ポイント交換", 66, Hex(kWhite), true);
  ui::ButtonParts close =
      AddButton(root, "PointChangePopupCloseButton", RectTransform::At({0.5f, 0.5f}, {400, -540}, {120, 120}), "×",
                ui::palette::kMuted, [&popup] { popup.Close(); });
  // Half of the 120 side, which makes the button a circle.
  close.image->cornerRadius = 60;
  close.label->style.pixel_size = 72;
  popup.closeButton = close.object;
}

// Places one framed button per brand and registers it with the popup. The frames are 200 tall and
// 220 apart, so their positions are 490, 710 and 930, with 20 free between neighbours.
void BuildBrandButtons(PointChangePopupView& popup, kit::GameObject& panel, ExchangePointView& exchange) {
  float y = 490;
  for (const Brand& brand : kBrands) {
    kit::GameObject* frame = ui::MakePanel(panel, std::string("ExchangeFrame_") + brand.name,
                                           RectTransform::At({0.5f, 0}, {0, y}, {820, 200}), Hex(kFrame), 40);
    // Copied so that the click handler holds the value itself. `exchange` is held by reference,
    // which works because that component sits on the root of the same popup.
    ExchangeType type = brand.type;
    ui::ButtonParts button =
        AddButton(*frame, std::string("ExchangeButton_") + brand.name,
                  RectTransform::At({0.5f, 0.5f}, {0, 0}, {760, 150}), brand.label, brand.color, [&exchange, type] {
                    if (type == ExchangeType::Amazon) exchange.ExchangeAmazon();
                    if (type == ExchangeType::PayPay) exchange.ExchangePayPay();
                    if (type == ExchangeType::Rakuten) exchange.ExchangeRakuten();
                  });
    button.label->style.pixel_size = 54;
    // Pushed in table order: Amazon is 0, PayPay 1 and Rakuten 2.
    popup.exchangeButtons.push_back(button.button);
    // Only this frame is kept, so the view can treat the PayPay row as a whole, apart from the
    // other two.
    if (type == ExchangeType::PayPay) popup.payPayFrame = frame;
    y += 220;
  }
}

// Puts two components on one root: the view that carries out exchanges and the popup that is given
// a pointer to it.
PointChangePopupView* BuildExchangePopup(PointSystemUiContext& c, kit::GameObject& canvas) {
  PointSystemInstaller& in = c.installer;
  ui::PopupShell shell = ui::MakePopupShell(canvas, "PointChangePopup", {920, 1100});
  // Has to come before the popup view, whose dependencies include this pointer.
  auto* exchange = shell.root->AddComponent<ExchangePointView>(in.PointSystem(), in.ExchangeInfo(), in.ExchangeIds());
  auto* popup = shell.root->AddComponent<PointChangePopupView>(
      PointChangePopupDeps{in.User(), in.UserData(), in.ExchangeInfo(), c.config, exchange});
  popup->SetParts(shell.background, shell.panel);
  kit::GameObject& panel = *shell.panel;
  ui::MakeText(panel, "BalanceCaption", RectTransform::At({0.5f, 0}, {0, 120}, {800, 56}), "所持ポイント", 40,
               Hex(ui::palette::kMuted), true);
  popup->balanceText = ui::MakeText(panel, "BalanceText", RectTransform::At({0.5f, 0}, {0, 210}, {800, 110}), "0pt", 96,
                                    Hex(ui::palette::kInk), true);
  // The number comes from the constant the exchange code defines, so the text follows when that
  // changes.
  popup->faceValueText =
      AddMessage(panel, 330, 70, std::to_string(ExchangePoint::Default) + "ポイントで1回交換できます");
  BuildBrandButtons(*popup, panel, *exchange);
  BuildExchangeHeader(*popup, *shell.root);
  // Its parent is the canvas, not the exchange popup's root, and it is made after that popup, so
  // it draws over it.
  popup->errorPopup = BuildNoticePopup(canvas, "ExchangeErrorPopup", "交換できません",
                                       "ただいまこのギフトコードは交換できません。時間をおいてもう一度お試しください。",
                                       ui::palette::kDanger);
  return popup;
}

// Success and failure of an exchange, above the exchange popup.
void BuildExchangeResult(PointSystemUiContext& c, kit::GameObject& canvas, kit::Platform& platform) {
  // One host for the check view and both result popups, so the component belongs to neither popup.
  kit::GameObject* host = canvas.CreateChild("ExchangeResult");
  // The popups are laid out inside the host, so it has to cover the whole canvas for them to be
  // placed as if they were on it directly.
  host->Rect() = RectTransform::Fill();
  // Made before its popups because the copy button captures it. `codeText`, `successPopup` and
  // `failurePopup` are filled in further down, before this function returns.
  auto* check =
      host->AddComponent<ExchangePopupCheckView>(c.installer.ExchangeComplete(), c.installer.AnyMessage(), platform);

  ui::PopupShell shell;
  auto* success = MakePopup<BasePopupView>(*host, "ExchangeSuccessPopup", {880, 860}, &shell);
  AddTitle(*shell.panel, "交換完了！", ui::palette::kPositive);
  AddMessage(*shell.panel, 200, 60, "あなたのギフトコード");
  kit::GameObject* box =
      ui::MakePanel(*shell.panel, "CodeBox", RectTransform::At({0.5f, 0}, {0, 320}, {780, 140}), Hex(0xEEF1F8), 30);
  // Starts empty; the check view holds the pointer through which the code gets here.
  check->codeText = ui::MakeText(*box, "CodeText", RectTransform::Fill(12), "", 52, Hex(ui::palette::kInk), true);
  AddButton(*shell.panel, "ExchangeSuccessCopyButton", RectTransform::At({0.5f, 0}, {0, 480}, {420, 110}), "コピー",
            ui::palette::kAccent, [check] { check->CopyCode(); });
  // 34 instead of the usual 40, for a longer sentence that has a box only 60 high.
  AddMessage(*shell.panel, 590, 60, "ギフトコード一覧からいつでも確認できます")->style.pixel_size = 34;
  AddButton(*shell.panel, "ExchangeSuccessPopupCloseButton", RectTransform::At({0.5f, 1}, {0, -90}, {380, 110}),
            "閉じる", ui::palette::kMuted, [success] { success->Hide(nullptr, 0.3f); });
  check->successPopup = success;
  check->failurePopup =
      BuildNoticePopup(*host, "ExchangeFailedPopup", "交換できませんでした",
                       "ギフトコードの交換に失敗しました。時間をおいてもう一度お試しください。", ui::palette::kDanger);
}

// --- the two lists -------------------------------------------------------------

// The list popup's card: from 160 below the top to 100 above the bottom, with
// the scroll area between the list's margins (300 from the top, 200 from the
// bottom of the screen).
// A clear raycast target over a scroll area: a drag that starts on its text
// or between its rows scrolls it (the lines themselves catch no touches).
void AddTouchSurface(kit::GameObject& area) { area.AddComponent<kit::UiImage>()->color = {0, 0, 0, 0}; }

// Lays out what both lists share: the stretched card, its title, the scroll area with its content,
// and the notice for an empty list. The caller stores the returned scroll view in the list.
ScrollView* BuildListFrame(PointListPopupView& list, kit::GameObject& panel, const std::string& title,
                           const std::string& empty, float screenHeight) {
  kit::RectTransform& rect = panel.Rect();
  // Stretching anchors make the card follow the canvas. The size the callers pass to the shell,
  // 960 by 1660, is replaced here.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // Full height but for the margins and the footer banner's strip.
  rect.sizeDelta = {-120, -260 - ui::kFooterBannerHeight};
  // Moving the centre up by half the strip takes all of the strip off the bottom. With a strip of
  // 200 the height shrinks by 460, 230 at each end; the shift of -70 then leaves 160 at the top
  // and 300, which is 100 plus the strip, at the bottom.
  rect.anchoredPosition = {0, 30 - ui::kFooterBannerHeight / 2};
  // Must agree with the card's margins: 500 is the 300 above and the 200 below. On a canvas of
  // 1920 with a strip of 200 this gives 1220; the card is 1460 high, and the area starts 140 into
  // it and ends 100 before its bottom.
  const float listHeight = screenHeight - 500 - ui::kFooterBannerHeight;
  ui::MakeText(panel, "Title", RectTransform::At({0.5f, 0}, {0, 70}, {700, 80}), title, 56, Hex(ui::palette::kInk),
               true);
  kit::GameObject* area = panel.CreateChild("ScrollArea");
  area->Rect() = RectTransform::At({0.5f, 0}, {0, 140}, {900, listHeight}, {0.5f, 0});
  AddTouchSurface(*area);
  kit::GameObject* content = area->CreateChild("Content");
  // As large as the area to begin with. The pivot is on the top edge, so a taller content grows
  // downwards and its first row stays in place.
  content->Rect() = RectTransform::At({0.5f, 0}, {0, 0}, {900, listHeight}, {0.5f, 0});
  // A child of the panel, not of the content, so it neither scrolls nor counts as a row.
  list.emptyNotice = &ui::MakeText(panel, "EmptyNotice", RectTransform::At({0.5f, 0}, {0, 420}, {800, 60}), empty, 40,
                                   Hex(ui::palette::kMuted))
                          ->gameObject();
  // Hidden until the list has reason to show it; otherwise it would be visible before any entries
  // were asked for.
  list.emptyNotice->SetActive(false);
  return area->AddComponent<ScrollView>(content);
}

// Goes through the list's own Close(), unlike the notice popups, whose buttons call Hide()
// directly.
void AddListCloseButton(kit::GameObject& panel, const std::string& name, PointListPopupView& list) {
  AddButton(panel, name, RectTransform::At({0.5f, 1}, {0, -58}, {360, 100}), "閉じる", ui::palette::kMuted,
            [&list] { list.Close(); });
}

GiftCodeListView* BuildGiftCodeList(PointSystemUiContext& c, kit::GameObject& canvas, kit::Platform& platform) {
  PointSystemInstaller& in = c.installer;
  // The row factory is kept by the list and outlives this call. Capturing these references binds
  // it to the controller and the platform themselves, so both must live as long as the list.
  IAnyMessageController& message = in.AnyMessage();
  ui::PopupShell shell;
  auto* list =
      MakePopup<GiftCodeListView>(canvas, "GiftCodeList", {960, 1660}, &shell, in.PointSystem(), in.ExchangeCodes(),
                                  [&message, &platform](kit::GameObject& content, int index) {
                                    return MakeGiftCodeRow(content, index, message, platform);
                                  });
  list->scroll =
      BuildListFrame(*list, *shell.panel, "ギフトコード一覧", "まだギフトコードはありません", PointsCanvasHeight());
  // Made with MakeButton rather than AddButton, because the click belongs to the
  // GiftCodePageButton component added below and not to a callback.
  ui::ButtonParts help =
      ui::MakeButton(*shell.panel, "GiftCodeHelpButton", RectTransform::At({1, 0}, {-80, 70}, {96, 96}), "?", 56,
                     Hex(ui::palette::kAccent), Hex(kWhite));
  help.image->cornerRadius = 48;
  help.object->AddComponent<GiftCodePageButton>(platform, c.config);
  AddListCloseButton(*shell.panel, "GiftCodeListCloseButton", *list);
  return list;
}

// The history rows need no services, so the row function itself serves as the factory.
PointHistoryListView* BuildPointHistoryList(PointSystemUiContext& c, kit::GameObject& canvas) {
  PointSystemInstaller& in = c.installer;
  ui::PopupShell shell;
  auto* list = MakePopup<PointHistoryListView>(canvas, "PointHistoryList", {960, 1660}, &shell, in.PointSystem(),
                                               in.PointHistory(), MakePointHistoryRow);
  list->scroll =
      BuildListFrame(*list, *shell.panel, "ポイント履歴", "まだポイントの獲得はありません", PointsCanvasHeight());
  AddListCloseButton(*shell.panel, "PointHistoryListCloseButton", *list);
  return list;
}

// --- guideline, banner -------------------------------------------------------------

GuideLinePopupView* BuildGuideLinePopup(PointSystemUiContext& c, kit::GameObject& canvas, kit::Platform& platform) {
  ui::PopupShell shell;
  auto* popup = MakePopup<GuideLinePopupView>(canvas, "GuideLinePopup", {960, 1500}, &shell, c.config);
  AddTitle(*shell.panel, "ガイドライン");
  kit::GameObject* area = shell.panel->CreateChild("ScrollArea");
  // Ends at 1190 on a card 1500 high, which keeps the scrolled text clear of the two buttons at
  // the bottom.
  area->Rect() = RectTransform::At({0.5f, 0}, {0, 170}, {880, 1020}, {0.5f, 0});
  AddTouchSurface(*area);
  kit::GameObject* content = area->CreateChild("Content");
  content->Rect() = RectTransform::At({0.5f, 0}, {0, 0}, {880, 1020}, {0.5f, 0});
  popup->scroll = area->AddComponent<ScrollView>(content);
  popup->lineStyle.pixel_size = 36;
  popup->lineStyle.color = Hex(ui::palette::kInk);
  // 40 narrower than the scroll area, so that lines do not touch its edges.
  popup->lineWidth = 840;
  ui::ButtonParts contact =
      ui::MakeButton(*shell.panel, "GuideLineContactButton", RectTransform::At({0.5f, 1}, {-200, -90}, {360, 110}),
                     "お問い合わせ", 42, Hex(ui::palette::kAccent), Hex(kWhite));
  // The address is read once, here. A later change in the config does not reach the button unless
  // its `url` is set again.
  contact.object->AddComponent<WebLinkButton>(platform, c.config.GetBugReportUrl());
  // Mirrors the contact button: with centres at -200 and 200 and widths of 360, the two leave 40
  // between them.
  AddButton(*shell.panel, "GuideLinePopupCloseButton", RectTransform::At({0.5f, 1}, {200, -90}, {360, 110}), "閉じる",
            ui::palette::kMuted, [popup] { popup->Close(); });
  return popup;
}

// Builds the banner on its own canvas, parked 200 above the top of the safe area and with an empty
// label.
void BuildMessageBanner(PointSystemUiContext& c) {
  kit::GameObject* canvas = MakeCanvas(c.scene, "MessageCanvas", kMessageCanvasOrder);
  ui::ButtonParts banner = ui::MakeButton(*ui::MakeSafeAreaPanel(*canvas), "AnyMessageBanner",
                                          RectTransform::At({0.5f, 0}, {0, -200}, {900, 120}), "", 44,
                                          Hex(ui::palette::kBand, 0.95f), Hex(kWhite));
  // The banner only listens to the installer's message events. The gift-code rows and the exchange
  // result are given the sending side, AnyMessage(), so no popup needs a pointer to the banner.
  auto* view = banner.object->AddComponent<AnyMessageView>(c.installer.AnyMessageEvents(), banner.label);
  // It lies in the safe area: hidden, it clears a notch as well.
  view->anchoredHideY -= ui::SafeAreaTopInset();
}

}  // namespace

// Call it once per scene: each call creates new canvases and replaces the menu's four callbacks.
// `c` is not captured by the callbacks; they hold the popups directly.
void BuildPointsUi(PointSystemUiContext& c, PointsUiServices services) {
  // The popups of the point system, above the puzzle's popups. Later siblings
  // draw over earlier ones: the lists, the guideline, the exchange popup with
  // its error popup, then the exchange's result popups.
  kit::GameObject* canvas = MakeCanvas(c.scene, "PointsPopupCanvas", kPointsPopupCanvasOrder);
  GiftCodeListView* giftCodes = BuildGiftCodeList(c, *canvas, services.platform);
  PointHistoryListView* history = BuildPointHistoryList(c, *canvas);
  GuideLinePopupView* guideLine = BuildGuideLinePopup(c, *canvas, services.platform);
  PointChangePopupView* exchange = BuildExchangePopup(c, *canvas);
  BuildExchangeResult(c, *canvas, services.platform);

  // The "copied" banner, over every point popup.
  BuildMessageBanner(c);

  // The house ad, asked for once per run; the error popups of the point
  // service while this scene lives.
  kit::GameObject* host = c.scene.CreateObject("PointsUi");
  // Without a loader the view is not created at all, so it never has to deal with a null one.
  if (services.houseAd) host->AddComponent<HouseAdView>(*services.houseAd);
  host->AddComponent<ErrorCanvasSpawner>(c.installer.RequestFailures());

  // The point menu's entries.
  c.menu.openExchange = [exchange] { exchange->Show(); };
  // The menu entries keep raw pointers to popups of this scene and must not be called once the
  // scene's objects are gone.
  c.menu.openGiftCodes = [giftCodes] { giftCodes->Show(); };
  c.menu.openPointHistory = [history] { history->Show(); };
  c.menu.openGuideline = [guideLine] { guideLine->Show(); };
}

// PointsPlatform() lives for the whole run and so meets the demand that services outlive the
// scene; the context's house-ad loader may be null.
void BuildPointsUi(PointSystemUiContext& c) { BuildPointsUi(c, PointsUiServices{PointsPlatform(), c.houseAd}); }

}  // namespace zorbel
