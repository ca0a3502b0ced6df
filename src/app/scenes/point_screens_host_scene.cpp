/*
 * Lays out a title, a status line and two buttons, then attaches the component that drives them.
 * On Start it subscribes to both buttons and obtains the screens' root; on the first entry of a
 * visit it begins registration at once, and the open button runs the same path later. A successful
 * answer leads to the setting menu, while the other button ends the visit and loads a game scene.
 * A static flag, which outlives the component, tells a first entry from a return.
 */
#include "app/scenes/point_screens_host_scene.h"

#include "app/point_system_host.h"
#include "kit/render3d/renderers.h"
#include "kit/routine/cancellation.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/root/root_lifetime_scope.h"
#include "pointsystem/screens/common/scene_names.h"
#include "ui/ui_builder.h"
#include "ui/layers.h"

namespace zorbel {
namespace {

using kit::RectTransform;
using ui::Hex;
namespace ps = screens;

class PointScreensHost : public kit::Component {
 public:
  PointScreensHost(const ps::ScreensEnvironment& environment, kit::UiText* status, kit::Button* open,
                   kit::Button* game)
      : _environment(environment), _status(status), _open(open), _game(game) {}

  void Start() override {
    _subscriptions += _open->OnClick().Subscribe([this](const kit::Unit&) { Open(); });
    _subscriptions += _game->OnClick().Subscribe([this](const kit::Unit&) { BackToGame(); });
    _root = ps::RootLifetimeScope::Ensure(_environment);
    // Without a root the status line reports it and Open returns at its first check, but the game
    // button, subscribed above, still leads out.
    if (!_root) {
      _status->text = "ポイントサービスの設定が読めません";
      return;
    }
    _root->Scenes().SetReturnScene(kPointScreensHostSceneName);
    // Entered from the game: straight on to the menu. Back from the menu: stay.
    if (!s_openedThisVisit) {
      s_openedThisVisit = true;
      Open();
    }
  }
  void OnDestroy() override { _cancellation.Cancel(); }

 private:
  void Open() {
    // Drops taps while a registration is awaited, so one Register runs at a time.
    if (!_root || _opening) return;
    _opening = true;
    _status->text = "ポイントサービスに接続しています…";
    StartRoutine(Register());
  }

  kit::Task<void> Register() {
    // The registration answer fills the screens' user cache; then the menu is
    // the first screen and the bottom of the back stack.
    ps::PsResult result = co_await _root->UserController().Ready(_cancellation.Token());
    // Cleared before the result is looked at, so a failed registration leaves the open button
    // usable for another try.
    _opening = false;
    if (result != ps::PsResult::Ok) co_return;
    _root->Scenes().ClearStack();
    _root->Scenes().Go(ps::SceneNames::SettingMenu, true);
  }

  void BackToGame() {
    // Ends the visit: the next entry finds the flag false and opens the menu by itself again.
    s_openedThisVisit = false;
    // After the game's own start-up the puzzle is there to go back to;
    // started on its own, the game starts from its loading scene.
    kit::SceneManager::Main().LoadScene(PointSystemHost::Find() ? "Main" : "Load");
  }

  inline static bool s_openedThisVisit = false;
  // Held by reference, so the environment passed to the builder must outlive this component.
  const ps::ScreensEnvironment& _environment;
  kit::UiText* _status;
  kit::Button* _open;
  kit::Button* _game;
  ps::RootLifetimeScope* _root = nullptr;
  bool _opening = false;
  kit::CancellationSource _cancellation;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace

void BuildPointScreensHostScene(kit::Scene& scene, const ps::ScreensEnvironment& environment) {
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<kit::CameraComponent>();
  camera->clearColor = Hex(ui::palette::kBand);
  kit::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = ui::Order(ui::Layer::Hud);
  ui::MakeText(*canvas, "Title", RectTransform::At({0.5f, 0}, {0, 400}, {1000, 120}), "ポイント", 84, Hex(0xFFFFFF),
               true);
  kit::UiText* status =
      ui::MakeText(*canvas, "PointScreensHostStatus", RectTransform::At({0.5f, 0}, {0, 560}, {1000, 80}), "", 40,
                   Hex(ui::palette::kMuted));
  ui::ButtonParts open =
      ui::MakeButton(*canvas, "PointScreensOpenButton", RectTransform::At({0.5f, 0}, {0, 900}, {760, 150}),
                     "ポイントメニューを開く", 48, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  ui::ButtonParts game =
      ui::MakeButton(*canvas, "PointScreensGameButton", RectTransform::At({0.5f, 0}, {0, 1100}, {760, 150}),
                     "ゲームに戻る", 48, Hex(ui::palette::kPanel), Hex(ui::palette::kInk));
  canvas->AddComponent<PointScreensHost>(environment, status, open.button, game.button);
}

}  // namespace zorbel
