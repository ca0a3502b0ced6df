/*
 * Builds the setting menu screen and wires it to its logic. BuildScene comes first: it draws the
 * frame, the user card, the menu buttons and the popups, gathers their pointers in Parts and
 * Views, then creates the scope that takes those Views. The scope's constructor loads two settings
 * assets, makes the use cases, controller and binder, then starts the binder and initialises the
 * controller. StartEntryPoints later starts the controller, and DisposeEntryPoints disposes the
 * binder. Without a root the screen is still drawn, but no scope is made.
 */
#include "pointsystem/screens/settingmenu/setting_menu_life_time_scope.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/screen_frame.h"
#include "pointsystem/screens/exchange/guide_line_popup_layout.h"
#include "ui/ui_builder.h"

namespace zorbel::screens {

using kit::RectTransform;
using ui::Hex;

// Members initialise in the header's declaration order, so the settings, the music entity and the
// presenters exist before the use cases that receive them. Each pointer in views is dereferenced
// here or in the body, so all four must be non-null. The root is kept by reference and has to
// outlive this scope.
SettingMenuLifeTimeScope::SettingMenuLifeTimeScope(RootLifetimeScope& root, Views views)
    : _root(root),
      _views(views),
      _registory(SettingMenuSettingsSO::From(
          LoadSettingsAsset(root.Environment().AssetPath(SettingMenuSettingsSO::kAssetName)))),
      _guidelineRepository(
          GuidelineSettingsSO::From(LoadSettingsAsset(root.Environment().AssetPath(GuidelineSettingsSO::kAssetName)))),
      _presenter(*views.settingMenuView),
      _guidelinePresenter(*views.guideLinePopup),
      _initializeSettingMenu(_registory, _settings),
      _initializeGuideline(_guidelineRepository, _guidelineSettings),
      _showSettingMenu(root.Client(), _bgm, _settings, _presenter),
      _selectBgm(_bgm),
      _showGuideline(_guidelineSettings, _guidelinePresenter) {
  _controller = std::make_unique<PsSettingMenuController>(PsSettingMenuController::UseCases{
      _initializeSettingMenu, _initializeGuideline, _showSettingMenu, _selectBgm, _showGuideline, root.Scenes()});
  // When the scope is built: the binder's wiring and the controller's settings.
  _binder = std::make_unique<SettingMenuBinder>(*views.settingMenuView, *views.bgmSelectingPopup, *views.aboutUsPopup,
                                                *_controller);
  // The binder starts first, so it is already running when Initialize does its work; the
  // controller's own Start waits for StartEntryPoints.
  _binder->Start();
  _controller->Initialize();
}

void SettingMenuLifeTimeScope::StartEntryPoints() { _controller->Start(); }

void SettingMenuLifeTimeScope::DisposeEntryPoints() {
  // The binder is disposed but not destroyed here; it and the controller stay until the scope
  // itself goes.
  if (_binder) _binder->Dispose();
}

namespace {

// One 900 by 140 row. BuildScene steps y by 160, from 340 to 1140, which leaves 20 between
// neighbours; a taller row needs a larger step.
kit::Button* MenuButton(kit::GameObject& body, const std::string& name, const std::string& label, float y,
                        unsigned colour, unsigned textColour) {
  return ui::MakeButton(body, name, RectTransform::At({0.5f, 0}, {0, y}, {900, 140}), label, 46, Hex(colour),
                        Hex(textColour))
      .button;
}

// The popup copies Parts when it is constructed, so all the buttons must be in place before
// AddComponent; Initialize follows once the component exists.
AboutUsPopup* BuildAboutUs(kit::GameObject& canvas, AboutUsPopup::OpenUrl openUrl) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "AboutUsPopup", {880, 1000});
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 90}, {780, 90}), "このアプリについて", 50,
               Hex(ui::palette::kInk), true);
  AboutUsPopup::Parts parts;
  auto item = [&](const std::string& name, const std::string& label, float y) {
    return ui::MakeButton(*shell.panel, name, RectTransform::At({0.5f, 0}, {0, y}, {720, 130}), label, 44,
                          Hex(ui::palette::kPositive), Hex(0xFFFFFF))
        .button;
  };
  parts.privacyPolicyButton = item("AboutUsPrivacyPolicyButton", "プライバシーポリシー", 260);
  parts.termsOfServiceButton = item("AboutUsTermsButton", "利用規約", 420);
  parts.guideLineButton = item("AboutUsGuidelineButton", "キャンペーンについて", 580);
  parts.closeButton =
      ui::MakeButton(*shell.panel, "AboutUsCloseButton", RectTransform::At({0.5f, 1}, {0, -110}, {400, 120}), "閉じる",
                     44, Hex(ui::palette::kMuted), Hex(0xFFFFFF))
          .button;
  auto* popup = shell.root->AddComponent<AboutUsPopup>(parts, std::move(openUrl));
  popup->Initialize();
  return popup;
}

// Turns a row button into a toggle by adding a Toggle to the button's own object, with the check
// panel's image and the shared group.
Toggle* BgmToggle(kit::GameObject& panel, ToggleGroup& group, const std::string& name, const std::string& label,
                  float y) {
  ui::ButtonParts row = ui::MakeButton(panel, name, RectTransform::At({0.5f, 0}, {0, y}, {700, 130}), label, 46,
                                       Hex(0xFFFFFF), Hex(ui::palette::kInk));
  row.image->outline = kit::Outline{Hex(ui::palette::kMuted), 4};
  kit::GameObject* check = ui::MakePanel(*row.object, "Check", RectTransform::At({0, 0.5f}, {70, 0}, {56, 56}),
                                         Hex(ui::palette::kPositive), 28);
  ui::MakeText(*check, "Mark", RectTransform::Fill(), "✓", 40, Hex(0xFFFFFF), true);
  return row.object->AddComponent<Toggle>(row.button, check->GetComponent<kit::UiImage>(), &group);
}

BgmSelectingPopup* BuildBgmChooser(kit::GameObject& canvas, ToggleGroup& group) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "BgmSelectingPopup", {860, 900});
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 90}, {760, 90}), "BGM設定", 50,
               Hex(ui::palette::kInk), true);
  BgmSelectingPopup::Parts parts;
  // The popup keeps this address in its Parts, so the group must outlive it; the caller holds the
  // group in a component on the same canvas.
  parts.toggleGroup = &group;
  parts.bgm1Toggle = BgmToggle(*shell.panel, group, "BgmSelectingBgm1Toggle", "BGM 1", 250);
  parts.bgm2Toggle = BgmToggle(*shell.panel, group, "BgmSelectingBgm2Toggle", "BGM 2", 410);
  parts.bgmOffToggle = BgmToggle(*shell.panel, group, "BgmSelectingOffToggle", "OFF", 570);
  parts.closeButton =
      ui::MakeButton(*shell.panel, "BgmSelectingCloseButton", RectTransform::At({0.5f, 1}, {0, -110}, {400, 120}),
                     "閉じる", 44, Hex(ui::palette::kMuted), Hex(0xFFFFFF))
          .button;
  auto* popup = shell.root->AddComponent<BgmSelectingPopup>(parts);
  popup->Initialize();
  return popup;
}

// The chooser's group lives as long as the scene.
class ToggleGroupHolder : public kit::Component {
 public:
  // Held by value, so its address stays fixed while the component lives and the chooser can point
  // to it.
  ToggleGroup group;
};

}  // namespace

void SettingMenuLifeTimeScope::BuildScene(kit::Scene& scene, const ScreensEnvironment& environment) {
  RootLifetimeScope* root = RootLifetimeScope::Ensure(environment);
  ScreenFrame frame = ScreenFrame::Build(scene, "設定");
  kit::GameObject& body = *frame.body;
  // The root holds its own copy of the environment. That copy is preferred, so the view and the
  // scope's settings loading read the same values; the argument serves only when Ensure returned
  // nullptr.
  const ScreensEnvironment& app = root ? root->Environment() : environment;

  kit::GameObject* card = ui::MakePanel(body, "UserCard", RectTransform::At({0.5f, 0}, {0, 140}, {960, 180}),
                                        Hex(ui::palette::kBand, 0.92f), 40);
  ui::MakeText(*card, "Label", RectTransform::At({0, 0.5f}, {200, 0}, {340, 80}), "ユーザーID", 42, Hex(0xFFFFFF));
  SettingMenuView::Parts parts;
  parts.nickNameText = ui::MakeText(*card, "SettingMenuUserId", RectTransform::At({1, 0.5f}, {-300, 0}, {560, 100}), "",
                                    60, Hex(ui::palette::kAccent), true);
  parts.exchangeButton =
      MenuButton(body, "SettingMenuExchangeButton", "ポイント交換", 340, ui::palette::kAccent, ui::palette::kInk);
  parts.giftCodeListButton =
      MenuButton(body, "SettingMenuGiftCodeButton", "ギフトコード一覧", 500, ui::palette::kPositive, 0xFFFFFF);
  parts.pointHistoryButton =
      MenuButton(body, "SettingMenuPointHistoryButton", "ポイント履歴", 660, ui::palette::kPositive, 0xFFFFFF);
  parts.bgmSettingsButton =
      MenuButton(body, "SettingMenuBgmButton", "BGM設定", 820, ui::palette::kPanel, ui::palette::kInk);
  parts.aboutUsButton =
      MenuButton(body, "SettingMenuAboutButton", "このアプリについて", 980, ui::palette::kPanel, ui::palette::kInk);
  parts.bugReportButton =
      MenuButton(body, "SettingMenuReportButton", "不具合の報告", 1140, ui::palette::kPanel, ui::palette::kInk);
  parts.appVersionText = ui::MakeText(body, "SettingMenuVersion", RectTransform::At({0.5f, 0}, {0, 1300}, {900, 70}),
                                      "", 36, Hex(ui::palette::kMuted));
  parts.backButton = frame.backButton;
  parts.appVersion = app.appVersion;
  parts.openUrl = app.openUrl;

  // Added before the chooser, because the toggles are built with the address of its group.
  auto* groupHolder = frame.canvas->AddComponent<ToggleGroupHolder>();
  parts.aboutUsPopup = BuildAboutUs(*frame.canvas, app.openUrl);
  parts.bgmSelectingPopup = BuildBgmChooser(*frame.canvas, groupHolder->group);
  // The view's Parts has no field for this popup; it reaches the logic through Views, where the
  // guideline presenter takes it.
  GuideLinePopup* guideline = BuildGuideLinePopup(*frame.canvas, app.openUrl);
  kit::GameObject* viewObject = frame.canvas;
  // The view gets its own copy of Parts, so the fields, popups included, must be filled before
  // this line.
  auto* view = viewObject->AddComponent<SettingMenuView>(parts);
  // The scope needs the root's client and scene domain, so without a root no controller or binder
  // is made for the drawn screen.
  if (!root) return;
  scene.CreateObject("SettingMenuLifeTimeScope")
      ->AddComponent<SettingMenuLifeTimeScope>(*root,
                                               Views{view, guideline, parts.aboutUsPopup, parts.bgmSelectingPopup});
}

}  // namespace zorbel::screens
