#pragma once
// Raises the spawn range when a final merge level is 13, 16, ... 49, each
// level once per installation, and shows the level-raise popup with adverts.
#include <string>

#include "game/model/ball/ball_display_number.h"
#include "game/model/ball/ball_level.h"
#include "game/model/ball/ball_level_presenter.h"
#include "game/model/ball/ball_material.h"
#include "game/model/game_config.h"
#include "game/model/score/i_level_raise_popup_view.h"
#include "kit/stream/subscription.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/ads/i_trap_ad_manager.h"
#include "shared/mission/i_advance_mission_presenter.h"

namespace zorbel {

struct LevelRangeRaiseDeps {
  const GameConfig& config;
  BallLevel& ballLevel;
  BallLevelPresenter& levelPresenter;
  const BallDisplayNumber& displayNumber;
  const BallMaterial& material;
  IAdManager& ads;
  ITrapAdManager& traps;
  IAdvanceMissionPresenter& missionPresenter;
  ILevelRaisePopupView& popup;
};

class LevelRangeRaiseTrigger {
 public:
  static constexpr const char* kDoneKeyPrefix = "LevelUpDone";
  static constexpr const char* TEXT_FORMAT = "全ての{0}は{1}になります。{0}キューブはゲームに出現しなくなります。";
  static constexpr float kHideSeconds = 0.3f;

  // Subscribes to the fixed final merge level; every reference must outlive this object.
  explicit LevelRangeRaiseTrigger(const LevelRangeRaiseDeps& deps);

  void RaiseRangeWithCheck(int level);
  // True once per raising level; the flag is stored (and flushed) at once.
  bool NeedRaiseUp(int level);
  void ShowPopup() { _deps.popup.ShowPopup(); }
  void Close();

  static LevelRaisePopupContent MakeContent(const BallDisplayNumber& numbers, const BallMaterial& material,
                                            int newLevel, int oldMinLevel, int newMinLevel);

 private:
  LevelRangeRaiseDeps _deps;
  kit::Subscription _subscription;
};

}  // namespace zorbel
