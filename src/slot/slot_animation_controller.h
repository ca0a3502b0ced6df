#pragma once
// Drives the machine from the play's phases and result. When it wakes, every
// animator holds still; 0.5 s after it starts the machine drops onto the
// floor in 1/6 s with a puff of smoke and its lights come on. The lever phase
// pulls the lever and spins the reels; each stop phase presses that reel's
// button and, 0.3 s later, turns the reel from 150 degrees before its stop
// angle onto it in 0.5 s (out-back). The stop angles are set on every result.
//
// Durations are multiplied by the game-time scale and animator speeds divided
// by it, so the machine keeps its real-time pace under any scale. A prize
// shown at ShowResult bursts into sparkles and sets the bulbs racing.
#include <array>
#include <vector>

#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "slot/i_slot_random.h"
#include "slot/lottery_result.h"
#include "slot/reel_result_angles.h"
#include "slot/slot_phase.h"

namespace zorbel {

class ReelView;
class ReelStopLamp;
class SlotFloorView;
class SlotMachineView;
class SlotManager;
class SmokeEffect;
class SparkleEffect;

class SlotAnimationController : public kit::Component {
 public:
  static constexpr float kPlayDelaySeconds = 0.5f;
  static constexpr float kDropSeconds = 1.0f / 6.0f;
  static constexpr float kStopDelaySeconds = 0.3f;
  static constexpr float kStopTurnSeconds = 0.5f;
  static constexpr float kStopRunUpDegrees = 150.0f;

  struct ReelAnimators {
    ReelView* reel;
    ReelStopLamp* stopSwitch;
  };

  SlotAnimationController(SlotManager& manager, ISlotRandom& random, std::vector<ReelAnimators> reels,
                          SlotMachineView* slot, SlotFloorView* floor, SmokeEffect* smoke)
      : reelAnimatorsList(std::move(reels)),
        slotAnimator(slot),
        floorAnimator(floor),
        slotManager(manager),
        smokeEffect(smoke),
        _random(random) {}

  std::vector<ReelAnimators> reelAnimatorsList;
  SlotMachineView* slotAnimator;
  SlotFloorView* floorAnimator;
  SlotManager& slotManager;
  SmokeEffect* smokeEffect;
  SparkleEffect* sparkleEffect = nullptr;  // a win's burst (may be null)

  void Awake() override;
  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }

  void SetResult(LotteryResult result);
  void ChangedPhase(SlotPhase phase);
  void SpinReels();
  void StopReel(int reelNum);
  void Play();
  void Pause();
  void PauseReels();
  void ShowSmoke();

  static float GetScaledTime(float t);
  static float GetScaledSpeed(float v);

  const ReelResultAngles::Angles& StopAngles() const { return _reelResultAngles; }
  // Each reel's angle now (degrees).
  std::vector<float> CurrentReelAngles() const;

 private:
  ISlotRandom& _random;
  LotteryResult _lotteryResult = LotteryResult::FirstPrize;
  ReelResultAngles::Angles _reelResultAngles{};
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
