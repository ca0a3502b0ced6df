#pragma once
// The big-ball reward popup: offered when a final merge level lies far enough
// above the lowest spawn level and the advert interval allows; its reward is
// one random hammer, heart or change for a rewarded video.
#include "game/model/ball/ball_display_number.h"
#include "game/model/ball/ball_level.h"
#include "game/model/ball/ball_level_presenter.h"
#include "game/model/ball/ball_material.h"
#include "game/model/bigball/i_big_ball_popup_view.h"
#include "game/model/item/i_item_presenter.h"
#include "game/model/i_random.h"
#include "kit/routine/scheduler.h"
#include "kit/stream/subscription.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/ads/i_ad_util.h"
#include "shared/ads/i_trap_ad_manager.h"
#include "shared/analytics/i_analytics_manager.h"

namespace zorbel {

// Settings of the popup (settings sheet keys "big_ball_difference" and "show_nothanks_time").
class ConfigManager;

struct BigBallSettings {
  int LevelDifference = 6;
  float ShowNoThanksTime = 2.0f;  // seconds of real time before the close button appears
  static BigBallSettings FromConfig(const ConfigManager* config);
};

struct BigBallPopupDeps {
  BigBallSettings settings;
  BallLevel& ballLevel;
  BallLevelPresenter& levelPresenter;
  const BallDisplayNumber& displayNumber;
  const BallMaterial& material;
  IItemPresenter& items;
  IRandom& random;
  IAdManager& ads;
  IAdUtil& adUtil;
  ITrapAdManager& traps;
  IAnalyticsManager& analytics;
  IBigBallPopupView& popup;
  kit::Scheduler& scheduler;
};

class BigBallPopupPresenter {
 public:
  static constexpr float kHideSeconds = 0.3f;

  // Subscribes to the fixed final merge level; every reference must outlive this object.
  explicit BigBallPopupPresenter(const BigBallPopupDeps& deps);
  ~BigBallPopupPresenter() { _closeButtonRoutine.Stop(); }
  BigBallPopupPresenter(const BigBallPopupPresenter&) = delete;
  BigBallPopupPresenter& operator=(const BigBallPopupPresenter&) = delete;

  bool IsNeedShowPopup(int level);
  void ShowPopup(int level);
  // The no-thanks button; may show an interstitial before the popup hides.
  void Close();
  // The reward button.
  void ShowReward();
  ItemType RewardItemType() const { return _rewardItemType; }

 private:
  kit::Routine ShowCloseButtonLater();

  BigBallPopupDeps _deps;
  ItemType _rewardItemType = ItemType::Hammer;
  kit::RoutineHandle _closeButtonRoutine;
  kit::Subscription _subscription;
};

}  // namespace zorbel
