/*
 * Wires the slot scene together out of what the opening button supplies. SlotSceneRoot is created
 * first because the manager and the animation are given references to objects it owns. The manager
 * then links the rest: the camera switcher and the animation are built on it, and the video button
 * reaches it through callbacks that first check the shared alive flag. Loading is reported last,
 * when everything has been built.
 */
#include "slot/slot_scene_installer.h"

#include <memory>

#include "kit/log/log.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/ads/rewarded_video_offer.h"
#include "shared/config/config_manager.h"
#include "shared/mission/i_mission_prize_controller.h"
#include "slot/load_slot_scene_button.h"
#include "slot/object_switcher.h"
#include "slot/slot_animation_controller.h"
#include "slot/slot_camera_rig.h"
#include "slot/slot_counter.h"
#include "slot/slot_machine_builder.h"
#include "slot/slot_manager.h"
#include "slot/slot_mission_clear_use_case.h"
#include "slot/slot_mission_controller.h"
#include "slot/slot_random.h"
#include "slot/slot_scene_util.h"
#include "slot/slot_ui_builder.h"
#include "slot/slot_util.h"

namespace zorbel {
namespace {

// Without the run's point system nothing can be paid: every award ends
// unpaid, and its prize stays owed for an opening that has one.
class UnpaidSlotMissionController : public ISlotMissionController {
 public:
  // Answers false without waiting on anything, so the manager shows its unpaid notice and leaves
  // the entry in the book.
  kit::Task<bool> GetPoint(int missionId, std::string, bool, kit::CancellationToken) override {
    kit::log::Error("slot: no point system; mission %d is not paid", missionId);
    co_return false;
  }
  kit::Task<bool> MissionFailed(int, kit::CancellationToken) override { co_return false; }
};

// What the scene's objects share; it ends with the scene.
class SlotSceneRoot : public kit::Component {
 public:
  explicit SlotSceneRoot(const SlotSceneServices& services) : random(services.seed) {
    if (IMissionPrizeController* prizes = services.prizes) {
      clearUseCase = std::make_unique<SlotMissionClearUseCase>(*prizes);
      missions = std::make_unique<SlotMissionController>(*clearUseCase, *prizes);
    } else {
      missions = std::make_unique<UnpaidSlotMissionController>();
    }
  }
  void OnDestroy() override {
    *alive = false;
    SlotSceneUtil::NotifyDestroyed(opening);
  }

  // False once the scene has gone (an advert may answer later).
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  SlotRandom random;
  int opening = 0;
  // Declared before missions, which may refer to it: members are destroyed in reverse order, so
  // the controller goes first.
  std::unique_ptr<SlotMissionClearUseCase> clearUseCase;
  std::unique_ptr<ISlotMissionController> missions;
};

}  // namespace

void SlotSceneInstaller::Install(kit::Scene& scene) {
  SlotSceneServices services;
  // With no such button the services keep their empty defaults: default configuration, no
  // payments, no adverts and no fixed seed.
  if (auto* entry = kit::SceneManager::Main().FindObjectOfType<LoadSlotSceneButton>()) services = entry->Services();
  // Static because the manager keeps a reference to the configuration after Install returns.
  static const ConfigManager kDefaults;
  const ConfigManager& config = services.config ? *services.config : kDefaults;

  auto* root = scene.CreateObject("SlotRoot")->AddComponent<SlotSceneRoot>(services);

  SlotMachineSet set = BuildSlotMachine(scene);
  SlotUiParts ui = BuildSlotCanvas(scene);

  kit::GameObject* managerObj = scene.CreateObject("SlotManager");
  auto* counter = managerObj->AddComponent<SlotCounter>(config.GetDailySlotChance(), ui.counterLabel);
  auto* manager = managerObj->AddComponent<SlotManager>(*root->missions, config, root->random, counter,
                                                        DefaultSlotPhaseIntervals());
  manager->bgSprite = set.backdrop;

  // The camera's shot follows the phase.
  std::vector<ObjectSwitcher::PhaseObject> shots;
  // The index becomes the phase number, so the shots must come in enum order: shot 0 is for
  // Standby, shot 2 for WaitCameraMoveForward.
  for (std::size_t i = 0; i < set.shots.size(); ++i)
    shots.push_back({&set.shots[i]->gameObject(), static_cast<SlotPhase>(i)});
  set.camera->gameObject().AddComponent<ObjectSwitcher>(*manager, std::move(shots));

  auto* animation = scene.CreateObject("SlotAnimationController")
                        ->AddComponent<SlotAnimationController>(*manager, root->random, set.reels, set.machineView,
                                                                set.floor, set.smoke);
  animation->sparkleEffect = set.sparkles;

  IAdManager* ads = services.ads;
  SlotUiActions actions;
  // Copied into the callbacks, so the flag outlives the root that clears it; manager may be
  // followed only while it is true.
  std::shared_ptr<bool> alive = root->alive;
  // Taken now as a plain number, since the callback may need it after the scene has gone.
  const int rewardPlays = config.GetRewardSlotCount();
  actions.showVideo = [ads, manager, alive, rewardPlays] {
    if (!ads) {
      kit::log::Warning("slot: no advert manager; the video button grants nothing");
      return;
    }
    // A video watched to its end after the slot was closed still grants
    // its plays; they wait for the next opening.
    OfferRewardedVideo(
        *ads,
        [manager, alive, rewardPlays] {
          if (*alive) {
            manager->ShowVideo();
          } else {
            // Adds the reward without starting a play: 0 stored plays and a reward of 3 leave 3.
            SlotUtil::SetSlotCount(SlotUtil::SlotCount() + rewardPlays);
          }
        },
        [] {},
        [manager, alive] {
          if (*alive) manager->ShowNoVideoNotice();
        });
  };
  BuildSlotUi(scene, ui, *manager, actions, set.leverKnob, *set.camera);

  if (services.buildOverlays) services.buildOverlays(scene);
  // Kept for OnDestroy, which hands the number back so that this scene's end is not taken for that
  // of a later opening.
  root->opening = SlotSceneUtil::NotifyLoaded();
}

}  // namespace zorbel
