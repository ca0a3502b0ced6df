/*
 * Builds the exchange scene and connects its views to the logic behind them. BuildScene creates
 * the views first, because the scope takes pointers to them, and adds the scope last. The
 * constructor loads both settings assets and links repositories, settings, presenters and use
 * cases by reference. The controller and binder wait until the scene starts and are disposed when
 * it goes. Services shared between screens, such as the client, the user and the claims, come from
 * the root scope.
 */
#include "pointsystem/screens/exchange/exchange_life_time_scope.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/message_popup_layout.h"
#include "pointsystem/screens/common/screen_frame.h"
#include "pointsystem/screens/exchange/guide_line_popup_layout.h"
#include "ui/ui_builder.h"

namespace zorbel::screens {

using kit::RectTransform;
using ui::Hex;

// Members are built in the order the header declares them, not in the order of this list. The
// settings and presenters must stay declared above the use cases that take references to them.
// _root is declared after the use cases, so the initialisers read the `root` parameter; reading
// _root there would use a reference not yet bound.
ExchangeLifeTimeScope::ExchangeLifeTimeScope(RootLifetimeScope& root, Views views)
    : _views(views),
      _exchangeRepository(
          ExchangeSettingsSO::From(LoadSettingsAsset(root.Environment().AssetPath(ExchangeSettingsSO::kAssetName)))),
      _guidelineRepository(
          GuidelineSettingsSO::From(LoadSettingsAsset(root.Environment().AssetPath(GuidelineSettingsSO::kAssetName)))),
      _presenter(*views.exchangeView, *views.messagePopup),
      _initializeExchangeSettings(_exchangeRepository, _exchangeSettings),
      _showExchange(root.Client(), _exchangeSettings, root.User(), _presenter),
      _exchangePoint(root.Client(), root.Client(), root.Claims(), _exchangeSettings, root.User(), _presenter),
      _guidelinePresenter(*views.guideLinePopup),
      _initializeGuideline(_guidelineRepository, _guidelineSettings),
      _showGuideline(_guidelineSettings, _guidelinePresenter),
      _sendExchangeEvent(_eventSender),
      _sendNoGiftEvent(_eventSender),
      _root(root) {}

void ExchangeLifeTimeScope::StartEntryPoints() {
  // The use cases are matched to the fields of UseCases by position, so this order has to follow
  // that struct. The routines belong to this scope's own game object.
  _controller = std::make_unique<PsExchangeController>(
      PsExchangeController::UseCases{_root.ShowLoadingPort(), _initializeExchangeSettings, _initializeGuideline,
                                     _root.SyncUser(), _showExchange, _exchangePoint, _sendExchangeEvent,
                                     _sendNoGiftEvent, _showGuideline, _root.Scenes()},
      gameObject().Routines());
  // The binder starts before the controller, so the view is already wired when the controller
  // begins its work.
  _binder = std::make_unique<ExchangeBinder>(*_views.exchangeView, *_controller);
  _binder->Start();
  _controller->Start();
}

// Both pointers are null if the scope is destroyed before it was started. The binder goes first,
// which drops its subscriptions to the view before the controller is disposed. The objects
// themselves live on until the scope is destroyed.
void ExchangeLifeTimeScope::DisposeEntryPoints() {
  if (_binder) _binder->Dispose();
  if (_controller) _controller->Dispose();
}

namespace {

// Builds one platform's row and returns the component that holds its changing parts. `platform`
// goes into object names and `label` is what the player reads: "Rakuten" gives "RakutenPanel" and
// "ExchangeRakutenButton" under the label 楽天. Rows are 220 high and BuildScene places them 250
// apart (400, 650, 900), which leaves 30 between them. `colour` affects just the stripe.
PlatformContent* BuildPlatform(kit::GameObject& body, const std::string& platform, const std::string& label, float y,
                               unsigned colour) {
  kit::GameObject* panel = ui::MakePanel(body, platform + "Panel", RectTransform::At({0.5f, 0}, {0, y}, {960, 220}),
                                         Hex(ui::palette::kPanel), 36);
  ui::MakePanel(*panel, "Stripe", RectTransform::At({0, 0.5f}, {24, 0}, {20, 160}), Hex(colour), 10);
  ui::MakeText(*panel, "Platform", RectTransform::At({0, 0}, {340, 50}, {600, 60}), label, 36,
               Hex(ui::palette::kMuted));
  // The title shows an ellipsis and the state is blank until they are given real text.
  kit::UiText* title = ui::MakeText(*panel, "Title", RectTransform::At({0, 0}, {340, 115}, {600, 70}), "…", 46,
                                    Hex(ui::palette::kInk), true);
  kit::UiText* state =
      ui::MakeText(*panel, "State", RectTransform::At({0, 0}, {340, 180}, {600, 50}), "", 34, Hex(ui::palette::kMuted));
  ui::ButtonParts button =
      ui::MakeButton(*panel, "Exchange" + platform + "Button", RectTransform::At({1, 0.5f}, {-150, 0}, {240, 120}),
                     "交換", 46, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  return panel->AddComponent<PlatformContent>(title, button.button, state);
}

// Builds the popup in which the player picks how many units to exchange. The controls sit on the
// shell's panel, while the popup component goes on the shell's root. The description, count and
// hint texts start with placeholders and are handed to the component along with the buttons.
SelectExchangeCountPopup* BuildCountPopup(kit::GameObject& canvas) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "SelectExchangeCountPopup", {900, 760});
  kit::UiText* desc = ui::MakeText(*shell.panel, "Desc", RectTransform::At({0.5f, 0}, {0, 100}, {800, 90}), "", 48,
                                   Hex(ui::palette::kInk), true);
  ui::MakeText(*shell.panel, "Question", RectTransform::At({0.5f, 0}, {0, 190}, {800, 60}),
               "交換する口数を選んでください", 36, Hex(ui::palette::kMuted));
  // Minus and plus are centred 260 either side of the middle. At 160 wide they reach in to 180,
  // which leaves 30 beside the 300-wide count.
  ui::ButtonParts minus =
      ui::MakeButton(*shell.panel, "ExchangeMinusButton", RectTransform::At({0.5f, 0}, {-260, 350}, {160, 160}), "−",
                     80, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  kit::UiText* count = ui::MakeText(*shell.panel, "Count", RectTransform::At({0.5f, 0}, {0, 350}, {300, 160}), "0", 96,
                                    Hex(ui::palette::kInk), true);
  ui::ButtonParts plus =
      ui::MakeButton(*shell.panel, "ExchangePlusButton", RectTransform::At({0.5f, 0}, {260, 350}, {160, 160}), "+", 80,
                     Hex(ui::palette::kPositive), Hex(0xFFFFFF));
  // These two buttons are anchored to the panel's bottom edge, so the negative y moves them up
  // from it.
  ui::ButtonParts close =
      ui::MakeButton(*shell.panel, "ExchangeCloseButton", RectTransform::At({0.5f, 1}, {-210, -110}, {360, 120}),
                     "やめる", 44, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  ui::ButtonParts exchange =
      ui::MakeButton(*shell.panel, "ExchangeButton", RectTransform::At({0.5f, 1}, {210, -110}, {360, 120}), "交換する",
                     44, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  kit::UiText* hint = ui::MakeText(*shell.panel, "ExchangeHint", RectTransform::At({0.5f, 0}, {0, 490}, {820, 60}), "",
                                   34, Hex(ui::palette::kDanger), true);
  // Parts is filled by position, and its first four entries are all buttons. Swapping two of them
  // would still compile and leave the wrong button doing the work.
  auto* popup = shell.root->AddComponent<SelectExchangeCountPopup>(
      SelectExchangeCountPopup::Parts{exchange.button, close.button, plus.button, minus.button, desc, count, hint});
  popup->Initialize();
  return popup;
}

}  // namespace

void ExchangeLifeTimeScope::BuildScene(kit::Scene& scene, const ScreensEnvironment& environment) {
  // The root may come back null. The views are built even then, but no scope is added, so neither
  // controller nor binder is started.
  RootLifetimeScope* root = RootLifetimeScope::Ensure(environment);
  ScreenFrame frame = ScreenFrame::Build(scene, "ポイント交換");
  kit::GameObject& body = *frame.body;

  kit::GameObject* card = ui::MakePanel(body, "BalanceCard", RectTransform::At({0.5f, 0}, {0, 150}, {960, 200}),
                                        Hex(ui::palette::kBand, 0.92f), 40);
  ui::MakeText(*card, "Label", RectTransform::At({0, 0.5f}, {220, 0}, {380, 80}), "所持ポイント", 44, Hex(0xFFFFFF));
  kit::UiText* point = ui::MakeText(*card, "ExchangeCurrentPoint", RectTransform::At({1, 0.5f}, {-260, 0}, {460, 120}),
                                    "", 80, Hex(ui::palette::kAccent), true);

  PsExchangeView::Parts parts;
  parts.currentPointText = point;
  parts.amazonContent = BuildPlatform(body, "Amazon", "Amazon", 400, 0xF2A93B);
  parts.rakutenContent = BuildPlatform(body, "Rakuten", "楽天", 650, 0xBF2F38);
  parts.paypayContent = BuildPlatform(body, "Paypay", "PayPay", 900, 0xE0605E);
  // This sentence is fixed text and is not read from the settings asset, so a change there does
  // not alter it.
  ui::MakeText(body, "Rule", RectTransform::At({0.5f, 0}, {0, 1060}, {960, 60}), "100ポイントから交換できます", 34,
               Hex(ui::palette::kMuted));
  // The two 470-wide buttons are centred at -245 and 245, so together they span the same 960 as
  // the rows above, with 20 between them.
  parts.giftCodeButton =
      ui::MakeButton(body, "ExchangeGiftCodeButton", RectTransform::At({0.5f, 0}, {-245, 1200}, {470, 130}),
                     "ギフトコード一覧", 42, Hex(ui::palette::kPositive), Hex(0xFFFFFF))
          .button;
  parts.pointHistoryButton =
      ui::MakeButton(body, "ExchangePointHistoryButton", RectTransform::At({0.5f, 0}, {245, 1200}, {470, 130}),
                     "ポイント履歴", 42, Hex(ui::palette::kPositive), Hex(0xFFFFFF))
          .button;
  parts.aboutCampaignButton =
      ui::MakeButton(body, "ExchangeAboutCampaignButton", RectTransform::At({0.5f, 0}, {0, 1360}, {960, 120}),
                     "キャンペーンについて", 40, Hex(ui::palette::kMuted), Hex(0xFFFFFF))
          .button;
  parts.backButton = frame.backButton;
  // The popups are children of the canvas rather than of the body, which begins below the title
  // band.
  parts.selectExchangeCountPopup = BuildCountPopup(*frame.canvas);
  // The view receives its parts through its constructor, so every field has to be set before this
  // point.
  auto* view = frame.canvas->AddComponent<PsExchangeView>(parts);
  auto* message =
      BuildMessagePopup<ExchangeMessagePopup>(*frame.canvas, "ExchangeMessagePopup", "ExchangeMessageCloseButton");
  // Without a root there is no environment to take openUrl from, and the popup gets an empty
  // function.
  GuideLinePopup* guideline = BuildGuideLinePopup(*frame.canvas, root ? root->Environment().openUrl : nullptr);
  if (!root) return;
  scene.CreateObject("ExchangeLifeTimeScope")
      ->AddComponent<ExchangeLifeTimeScope>(*root, Views{view, message, guideline});
}

}  // namespace zorbel::screens
