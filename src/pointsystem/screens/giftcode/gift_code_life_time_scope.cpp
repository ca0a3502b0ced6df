/*
 * Builds the gift code screen and runs its controller and binder. BuildScene creates the frame,
 * the list view and its popups, and then adds the scope, which holds the root and the view by
 * reference. The scope creates the controller and the binder in StartEntryPoints and shuts them
 * down in DisposeEntryPoints. The helpers between them each build one piece, a row, a guide or the
 * guide chooser, and return its component with the parts already handed over.
 */
#include "pointsystem/screens/giftcode/gift_code_life_time_scope.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/message_popup_layout.h"
#include "pointsystem/screens/common/screen_frame.h"
#include "ui/ui_builder.h"

namespace zorbel::screens {

using kit::RectTransform;
using ui::Hex;

void GiftCodeLifeTimeScope::StartEntryPoints() {
  _controller =
      std::make_unique<PsGiftCodeController>(_show, _root.ShowLoadingPort(), _root.Scenes(), gameObject().Routines());
  // The binder takes the controller by reference, so the controller has to exist first.
  _binder = std::make_unique<PsGiftCodeBinder>(_view, *_controller);
  // The binder starts before the controller, so that what it connects is in place when the
  // controller begins.
  _binder->Start();
  _controller->Start();
}

// Shuts down in the reverse order of the start. The checks cover a scope that is disposed before
// its entry points were created.
void GiftCodeLifeTimeScope::DisposeEntryPoints() {
  if (_binder) _binder->Dispose();
  if (_controller) _controller->Dispose();
}

namespace {

// The distance from one row's top to the next. MakeRow places the rows by it and the list view
// receives the same value, so the two cannot drift apart.
constexpr float kRowHeight = 230;

// Builds one row at its place in the list: index 2 lies at 460. A negative index gives a row named
// "Template", placed at 0 like the first one. The labels start out empty and go to the row's
// component together with the copy button.
GiftCodeUIViewContent* MakeRow(kit::GameObject& container, int index) {
  std::string suffix = index < 0 ? "Template" : std::to_string(index);
  RectTransform rect;
  // The anchors span the container's full width, so the row needs no width of its own and
  // sizeDelta.x stays 0.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  rect.anchoredPosition = {0, kRowHeight * static_cast<float>(std::max(index, 0))};
  // The panel is 20 lower than the row distance, which leaves a gap: row 0 covers 0 to 210 and row
  // 1 starts at 230.
  rect.sizeDelta = {0, kRowHeight - 20};
  kit::GameObject* row = container.CreateChild("GiftCodeRow_" + suffix);
  row->Rect() = rect;
  ui::AddPanel(*row, Hex(ui::palette::kPanel), 32);
  kit::UiText* name = ui::MakeText(*row, "ExchangeName", RectTransform::At({0, 0}, {330, 45}, {600, 60}), "", 36,
                                   Hex(ui::palette::kMuted));
  name->style.h_align = kit::HAlign::Left;
  kit::UiText* date =
      ui::MakeText(*row, "Date", RectTransform::At({1, 0}, {-180, 45}, {300, 60}), "", 34, Hex(ui::palette::kMuted));
  // Centred at 360 with a width of 660, this label begins at 30, just as the name does with 330
  // and 600, so the two left-aligned texts line up.
  kit::UiText* code = ui::MakeText(*row, "GiftCode", RectTransform::At({0, 0}, {360, 135}, {660, 90}), "", 46,
                                   Hex(ui::palette::kInk), true);
  code->style.h_align = kit::HAlign::Left;
  // The suffix gives each row's copy button a name of its own.
  ui::ButtonParts copy =
      ui::MakeButton(*row, "GiftCodeCopyButton_" + suffix, RectTransform::At({1, 0}, {-140, 135}, {220, 100}), "コピー",
                     40, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  return row->AddComponent<GiftCodeUIViewContent>(name, code, date, copy.button);
}

// Builds one guide with a panel for each text in `pages`. The platform goes into the object names,
// which keeps the popup and buttons of the three guides apart.
SlidePopup* BuildHowTo(kit::GameObject& canvas, const std::string& platform, const std::string& title,
                       const std::vector<std::string>& pages) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "HowTo" + platform + "Popup", {900, 1100});
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 80}, {800, 80}), title, 46,
               Hex(ui::palette::kInk), true);
  SlidePopup::Parts parts;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // All pages lie at the same place, so only one may be visible at a time; that is left to
    // SlidePopup, which gets them in reading order.
    kit::GameObject* page = ui::MakePanel(*shell.panel, "Page" + std::to_string(i + 1),
                                          RectTransform::At({0.5f, 0}, {0, 540}, {780, 700}), Hex(0xFFFFFF), 28);
    ui::MakeText(*page, "Step", RectTransform::At({0.5f, 0}, {0, 80}, {700, 80}),
                 "STEP " + std::to_string(i + 1) + " / " + std::to_string(pages.size()), 40, Hex(ui::palette::kAccent),
                 true);
    kit::UiText* text = ui::MakeText(*page, "Text", RectTransform::At({0.5f, 0}, {0, 380}, {680, 500}), pages[i], 40,
                                     Hex(ui::palette::kInk));
    // The instructions are longer than one line of 680 units, so the label has to wrap.
    text->wrap = true;
    parts.images.push_back(page);
  }
  parts.backButton = ui::MakeButton(*shell.panel, "HowTo" + platform + "BackButton",
                                    RectTransform::At({0, 1}, {170, -100}, {240, 110}), "前へ", 40,
                                    Hex(ui::palette::kMuted), Hex(0xFFFFFF))
                         .button;
  parts.closeButton = ui::MakeButton(*shell.panel, "HowTo" + platform + "CloseButton",
                                     RectTransform::At({0.5f, 1}, {0, -100}, {240, 110}), "閉じる", 40,
                                     Hex(ui::palette::kInk), Hex(0xFFFFFF))
                          .button;
  parts.nextButton = ui::MakeButton(*shell.panel, "HowTo" + platform + "NextButton",
                                    RectTransform::At({1, 1}, {-170, -100}, {240, 110}), "次へ", 40,
                                    Hex(ui::palette::kAccent), Hex(ui::palette::kInk))
                         .button;
  auto* popup = shell.root->AddComponent<SlidePopup>(parts);
  // Runs once all pages and buttons have been handed over in `parts`.
  popup->Initialize();
  return popup;
}

// Builds the popup that asks which platform's guide to show, along with the three guides
// themselves. The guides are made on the canvas and not inside the chooser, so the order of the
// canvas's children decides what covers what.
SelectGiftCoPopup* BuildHowToChooser(kit::GameObject& canvas) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "SelectGiftCoPopup", {860, 900});
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 90}, {760, 80}), "ギフトコードの使い方", 48,
               Hex(ui::palette::kInk), true);
  SelectGiftCoPopup::Parts parts;
  parts.amazonButton =
      ui::MakeButton(*shell.panel, "GiftCodeHowToAmazonButton", RectTransform::At({0.5f, 0}, {0, 250}, {680, 130}),
                     "Amazon", 46, Hex(ui::palette::kAccent), Hex(ui::palette::kInk))
          .button;
  // The three platform buttons start 160 apart at a height of 130, which leaves 30 between them.
  parts.rakutenButton =
      ui::MakeButton(*shell.panel, "GiftCodeHowToRakutenButton", RectTransform::At({0.5f, 0}, {0, 410}, {680, 130}),
                     "楽天", 46, Hex(0xBF2F38), Hex(0xFFFFFF))
          .button;
  parts.paypayButton =
      ui::MakeButton(*shell.panel, "GiftCodeHowToPaypayButton", RectTransform::At({0.5f, 0}, {0, 570}, {680, 130}),
                     "PayPay", 46, Hex(ui::palette::kDanger), Hex(0xFFFFFF))
          .button;
  parts.closeButton =
      ui::MakeButton(*shell.panel, "GiftCodeHowToCloseButton", RectTransform::At({0.5f, 1}, {0, -100}, {360, 110}),
                     "閉じる", 42, Hex(ui::palette::kMuted), Hex(0xFFFFFF))
          .button;
  parts.howToAmazonPopup = BuildHowTo(canvas, "Amazon", "Amazonギフトカードの使い方",
                                      {"Amazonのアプリかサイトを開き、アカウントサービスの「ギフトカード」を選びます。",
                                       "「ギフトカードを登録する」を押し、コピーしたコードを貼り付けます。",
                                       "「アカウントに登録する」を押すと残高に加わります。"});
  parts.howToRakutenPopup = BuildHowTo(canvas, "Rakuten", "楽天ポイントギフトの使い方",
                                       {"楽天ポイントギフトカードのページを開き、楽天会員でログインします。",
                                        "コピーしたコードを入力して「チャージする」を押すと、ポイントが加わります。"});
  parts.howToPaypayPopup = BuildHowTo(
      canvas, "Paypay", "PayPayギフトの使い方",
      {"PayPayアプリを開き、「すべて」から「ギフト」を選びます。",
       "「コードを入力」を押し、コピーしたコードを貼り付けます。", "「受け取る」を押すとPayPayポイントが加わります。"});
  // The chooser stays open under a guide: the guides are drawn over it.
  shell.root->SetAsLastSibling();
  // Each call moves one guide to the end, so the canvas's last children are the chooser, Amazon,
  // Rakuten and PayPay, in that order.
  for (SlidePopup* guide : {parts.howToAmazonPopup, parts.howToRakutenPopup, parts.howToPaypayPopup}) {
    guide->gameObject().SetAsLastSibling();
  }
  // `parts` must be complete here, with the three guides in it, because the component takes it
  // when it is created.
  auto* popup = shell.root->AddComponent<SelectGiftCoPopup>(parts);
  popup->Initialize();
  return popup;
}

}  // namespace

// Puts the whole screen together from the outside in. The view is created even when there is no
// root, but then no scope is added, so no controller runs and the list is not loaded from here.
void GiftCodeLifeTimeScope::BuildScene(kit::Scene& scene, const ScreensEnvironment& environment) {
  RootLifetimeScope* root = RootLifetimeScope::Ensure(environment);
  ScreenFrame frame = ScreenFrame::Build(scene, "ギフトコード一覧");
  kit::GameObject& body = *frame.body;
  ui::MakeText(body, "Lead", RectTransform::At({0, 0}, {330, 80}, {600, 70}), "過去30日間のギフトコード", 38,
               Hex(ui::palette::kInk));
  GiftCodeListView::Parts parts;
  parts.howToButton = ui::MakeButton(body, "GiftCodeHowToButton", RectTransform::At({1, 0}, {-170, 80}, {280, 100}),
                                     "使い方", 40, Hex(ui::palette::kPositive), Hex(0xFFFFFF))
                          .button;
  kit::GameObject* area = body.CreateChild("GiftCodeList");
  // 160 plus half of 1400 puts the area's start at 160 and its end at 1560.
  area->Rect() = RectTransform::At({0.5f, 0}, {0, 160 + 700}, {980, 1400});
  // The panel is fully transparent; it is there so that drags between the rows reach the scroll
  // area too.
  ui::AddPanel(*area, Hex(0xFFFFFF, 0.0f), 0);
  kit::GameObject* content = area->CreateChild("Content");
  // The content starts with no height, as there are no rows yet.
  content->Rect() = ScrollView::ContentRect(0);
  parts.scroll = area->AddComponent<ScrollView>(content);
  // The view gets the function instead of finished rows, since the number of codes is not known
  // while the scene is built.
  parts.makeRow = MakeRow;
  parts.rowHeight = kRowHeight;
  // The view is given the notice's object, not its label, so the notice can be shown or hidden as
  // a whole.
  parts.emptyNotice = &ui::MakeText(body, "GiftCodeEmpty", RectTransform::At({0.5f, 0}, {0, 500}, {900, 80}),
                                    "ギフトコードはまだありません", 40, Hex(ui::palette::kMuted))
                           ->gameObject();
  parts.backButton = frame.backButton;
  parts.selectGiftCoPopup = BuildHowToChooser(*frame.canvas);
  parts.genericPopup =
      BuildMessagePopup<GenericPopup>(*frame.canvas, "GiftCodeCopiedPopup", "GiftCodeCopiedCloseButton");
  // Without a root the clipboard function keeps its default from Parts.
  if (root) parts.setClipboard = root->Environment().setClipboard;
  auto* view = frame.canvas->AddComponent<GiftCodeListView>(parts);
  if (!root) return;
  // The scope comes last because its constructor needs both the root and the finished view.
  scene.CreateObject("GiftCodeLifeTimeScope")->AddComponent<GiftCodeLifeTimeScope>(*root, *view);
}

}  // namespace zorbel::screens
