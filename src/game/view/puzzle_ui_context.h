#pragma once
// What the puzzle scene hands to the code that builds its interface (item
// buttons and window, popups, score display, sound hooks). Every reference
// lives as long as the "Main" scene; nothing here is owned by the context,
// and the context itself is only valid during the BuildPuzzleUi call (keep
// the references, not the context).
//
// Screen layout, in canvas units (1080 wide, y down): the board fills the
// middle; the top band of kTopBandHeight is for the score and the level
// range, the bottom band of kBottomBandHeight is for the item buttons (within
// thumb reach) above the footer banner's strip. Popups may cover everything.
#include <functional>
#include <string>

#include "game/model/zorbel_installer.h"
#include "game/view/board/board_feedback.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/ads/i_ad_util.h"
#include "shared/ads/i_trap_ad_manager.h"
#include "shared/mission/i_advance_mission_presenter.h"
#include "shared/mission/i_mission_progress_data_register_controller.h"
#include "ui/ui_builder.h"

namespace zorbel {
class ConfigManager;
class SoundManager;
class TapticManager;
}  // namespace zorbel

namespace kit {
class PhysicsWorld;
class CameraComponent;
}  // namespace kit

namespace zorbel {

struct PuzzleUiContext {
  static constexpr float kTopBandHeight = 300.0f;
  // The strip along the very bottom where the footer banner advert sits.
  static constexpr float kFooterBannerHeight = ui::kFooterBannerHeight;
  static constexpr float kBottomBandHeight = 380.0f + kFooterBannerHeight;
  // Popups that show the rectangle advert at the bottom centre keep their
  // panel this far above the safe area's bottom, clear of the advert (600
  // high), and shrink where the space above it is short.
  static constexpr float kRectangleAreaHeight = 620.0f;

  kit::Scene& scene;
  // The scene's Canvas object (sortingOrder 0); add UI children under it.
  kit::GameObject& canvas;
  // The composition root: item counts, ball level, display numbers, colours,
  // game config and the puzzle's routine scheduler are reached through it.
  ZorbelInstaller& installer;
  InputPhaseManager& inputPhaseManager;
  ItemPresenter& itemPresenter;
  BallConnectPresenter& ballConnectPresenter;
  // Live ball views by identifier; IBallView::AddForce is the fan's impulse,
  // BallObject() the ball's scene object (effects, the change's swap).
  BallViewProvider& ballViewProvider;
  Score& score;
  BallLevel& ballLevel;
  // The board's physics (2D, in the plane z = GameConfig::PlayingPosZ).
  kit::PhysicsWorld& physicsWorld;
  // The camera that sees the board: world points to window pixels.
  kit::CameraComponent& gameCamera;
  // Parent for 3D effect objects (particles and icons over the balls).
  kit::GameObject& boardRoot;
  // The ball views' sound and haptic moments: fill these in (they are read
  // at every moment, so they may be set at any time while the scene lives).
  BoardFeedback& boardFeedback;

  // Services of the item shop and the level popups. The adverts, their
  // popup counters and the trap adverts are required and must outlive the
  // scene. The mission display and the make-ball mission's data are
  // optional: the interface builder puts stand-ins in place of any left null,
  // for as long as the scene lives.
  IAdManager* adManager = nullptr;
  IAdUtil* adUtil = nullptr;
  ITrapAdManager* trapAdManager = nullptr;
  IAdvanceMissionPresenter* missionPresenter = nullptr;
  IMissionProgressDataRegisterController* missionProgressData = nullptr;
  // The run's sound, haptics and settings sheet (null: none, their buttons
  // and hooks do nothing and the bug report uses the build's address).
  SoundManager* sound = nullptr;
  TapticManager* taptic = nullptr;
  const ConfigManager* config = nullptr;
  // Adds the privacy controls to the settings popup's panel at `y` (canvas
  // units from its top); null leaves them out.
  std::function<void(kit::GameObject& panel, float y)> addPrivacyControls = nullptr;

  // The settings sheet's name chosen by the remote configuration; shown in
  // the settings popup of development builds. May be empty.
  std::function<std::string()> configName = {};
};

}  // namespace zorbel
