#pragma once
// The composition root of the puzzle scene. Shared objects are made on first
// use, one per scene; ball presenters and ball models are made per consumer.
// The installer owns the scheduler that runs every puzzle routine: the scene
// ticks it once per frame (Tick), and it stops those routines before any
// shared object goes away.
//
// Mission, analytics and advert services come from outside (the application's
// point-system composition and the persistent services) and must outlive it.
#include <memory>
#include <optional>
#include <string>

#include "game/model/chain/ball_connect_model.h"
#include "game/model/chain/ball_connect_presenter.h"
#include "game/model/ball/ball_display_number.h"
#include "game/model/ball/ball_level.h"
#include "game/model/ball/ball_level_presenter.h"
#include "game/model/ball/ball_material.h"
#include "game/model/chain/ball_merge_model.h"
#include "game/model/ball/ball_model.h"
#include "game/model/ball/ball_model_provider.h"
#include "game/model/ball_presenter.h"
#include "game/model/ball/ball_view_provider.h"
#include "game/model/palette/color_blind_setting.h"
#include "game/model/item/custom_item_model_factory.h"
#include "game/model/game_config.h"
#include "game/model/i_random.h"
#include "game/model/input/input_phase_manager.h"
#include "game/model/item/item_count_model.h"
#include "game/model/input/item_input_presenter.h"
#include "game/model/item/item_presenter.h"
#include "game/model/save/save_data_model.h"
#include "game/model/save/save_data_presenter.h"
#include "game/model/score/score.h"
#include "kit/routine/scheduler.h"
#include "shared/analytics/i_analytics_manager.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

class ConfigManager;

struct ZorbelServices {
  IAdvanceMissionController& mission;
  IAnalyticsManager& analytics;
  IRandom& random;
  // Folder of the settings assets (BallDisplayNumberList, BallColors).
  std::string assetsDir = "assets";
  // The tuning; read from the settings sheet when not given.
  std::optional<GameConfig> config;
  // The remote settings sheet; null: built-in values.
  const ConfigManager* settings = nullptr;
};

class ZorbelInstaller {
 public:
  ZorbelInstaller(ZorbelServices services, kit::Clock& clock);
  ~ZorbelInstaller();
  ZorbelInstaller(const ZorbelInstaller&) = delete;
  ZorbelInstaller& operator=(const ZorbelInstaller&) = delete;

  // Resumes the puzzle's routines; once per frame, after the clock advanced.
  void Tick() { _scheduler.Tick(); }
  kit::Scheduler& Routines() { return _scheduler; }

  // Per consumer: each ball view gets its own presenter (and model).
  std::unique_ptr<BallPresenter> MakeBallPresenter();
  std::shared_ptr<BallModel> MakeBallModel() { return std::make_shared<BallModel>(); }

  // Shared, in binding order.
  BallConnectPresenter& GetBallConnectPresenter();
  ItemInputPresenter& GetItemInputPresenter();
  ItemPresenter& GetItemPresenter();
  SaveDataPresenter& GetSaveDataPresenter();
  BallLevelPresenter& GetBallLevelPresenter();
  BallModelProvider& GetBallModelProvider();
  BallMergeModel& GetBallMergeModel();
  BallConnectModel& GetBallConnectModel();
  ItemCountModel& GetItemCountModel();
  SaveDataModel& GetSaveDataModel();
  BallViewProvider& GetBallViewProvider();
  const GameConfig& GetGameConfig();
  const ConfigManager* Settings() const { return _services.settings; }
  BallLevel& GetBallLevel();
  const BallMaterial& GetBallMaterial();
  // The player's colour-blind support switch; the ball material follows it.
  ColorBlindSetting& GetColorBlindSetting();
  const BallDisplayNumber& GetBallDisplayNumber();
  InputPhaseManager& GetInputPhaseManager();
  zorbel::Score& GetScore();
  ItemModelFactory& GetItemModelFactory();

  IAdvanceMissionController& Mission() { return _services.mission; }
  IAnalyticsManager& Analytics() { return _services.analytics; }
  IRandom& Random() { return _services.random; }

 private:
  template <class T, class Make>
  T& Shared(std::unique_ptr<T>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
  }

  ZorbelServices _services;
  // First member: outlives every object whose routines it runs.
  kit::Scheduler _scheduler;
  std::unique_ptr<GameConfig> _gameConfig;
  std::unique_ptr<BallModelProvider> _ballModelProvider;
  std::unique_ptr<BallViewProvider> _ballViewProvider;
  std::unique_ptr<BallLevel> _ballLevel;
  std::unique_ptr<ColorBlindSetting> _colorBlindSetting;  // before the material, which reads it
  std::unique_ptr<BallMaterial> _ballMaterial;
  std::unique_ptr<BallDisplayNumber> _ballDisplayNumber;
  std::unique_ptr<BallLevelPresenter> _ballLevelPresenter;
  std::unique_ptr<ItemCountModel> _itemCountModel;
  std::unique_ptr<SaveDataModel> _saveDataModel;
  std::unique_ptr<zorbel::Score> _score;
  std::unique_ptr<BallConnectModel> _ballConnectModel;
  std::unique_ptr<BallMergeModel> _ballMergeModel;
  std::unique_ptr<CustomItemModelFactory> _itemModelFactory;
  std::unique_ptr<ItemPresenter> _itemPresenter;
  std::unique_ptr<ItemInputPresenter> _itemInputPresenter;
  std::unique_ptr<BallConnectPresenter> _ballConnectPresenter;
  std::unique_ptr<SaveDataPresenter> _saveDataPresenter;
  std::unique_ptr<InputPhaseManager> _inputPhaseManager;
};

}  // namespace zorbel
