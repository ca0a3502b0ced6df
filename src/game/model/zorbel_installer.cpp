/*
 * Builds the puzzle's object graph lazily. Each getter passes its slot and a factory lambda to
 * Shared, which runs the lambda only while the slot is empty; the lambda calls other getters, so
 * dependencies come into being before the object that needs them. Outside services are passed on
 * by reference, and timed work goes through the one scheduler held here. Two getters that needed
 * each other would recurse without end, so the graph must stay free of cycles.
 */
#include "game/model/zorbel_installer.h"

namespace zorbel {

ZorbelInstaller::ZorbelInstaller(ZorbelServices services, kit::Clock& clock)
    : _services(std::move(services)), _scheduler(clock) {}

// This body runs before any member is destroyed. The members then go in reverse order of
// declaration, so a new slot must be declared after the slots its object refers to.
ZorbelInstaller::~ZorbelInstaller() {
  // Item routines hold their models; end them while everything they use is alive.
  _scheduler.StopAll();
}

std::unique_ptr<BallPresenter> ZorbelInstaller::MakeBallPresenter() {
  // The presenter itself is new on each call, but its arguments are the shared objects, so all
  // balls work on the same registries and levels.
  return std::make_unique<BallPresenter>(GetBallModelProvider(), GetBallViewProvider(), GetBallConnectPresenter(),
                                         GetItemPresenter(), GetBallLevelPresenter(), GetBallLevel());
}

// Ball connect presenter: turns touches into the chain, merges on release.
BallConnectPresenter& ZorbelInstaller::GetBallConnectPresenter() {
  return Shared(_ballConnectPresenter, [this] {
    return std::make_unique<BallConnectPresenter>(GetBallConnectModel(), GetBallMergeModel(), GetBallViewProvider(),
                                                  GetGameConfig());
  });
}

// Item input presenter: touches during an item time.
ItemInputPresenter& ZorbelInstaller::GetItemInputPresenter() {
  return Shared(_itemInputPresenter, [this] { return std::make_unique<ItemInputPresenter>(GetItemPresenter()); });
}

// Item presenter: buttons and item input; one item model per use.
ItemPresenter& ZorbelInstaller::GetItemPresenter() {
  return Shared(_itemPresenter, [this] {
    // The item count model is the same instance the factory receives, so the presenter and the
    // item models see the same counts.
    return std::make_unique<ItemPresenter>(GetItemModelFactory(), GetItemCountModel(), _services.analytics);
  });
}

// Board save.
SaveDataPresenter& ZorbelInstaller::GetSaveDataPresenter() {
  return Shared(_saveDataPresenter, [this] {
    // Uses the same two registries as the ball presenters, so a save sees the balls registered
    // through them.
    return std::make_unique<SaveDataPresenter>(GetSaveDataModel(), GetBallViewProvider(), GetBallModelProvider());
  });
}

BallLevelPresenter& ZorbelInstaller::GetBallLevelPresenter() {
  return Shared(_ballLevelPresenter, [] { return std::make_unique<BallLevelPresenter>(); });
}

BallModelProvider& ZorbelInstaller::GetBallModelProvider() {
  return Shared(_ballModelProvider, [] { return std::make_unique<BallModelProvider>(); });
}

// Merge model: runs the timed merge on the installer's scheduler.
BallMergeModel& ZorbelInstaller::GetBallMergeModel() {
  return Shared(_ballMergeModel, [this] {
    // Merge routines share the scheduler with the item routines, so one Tick advances both and
    // StopAll ends both.
    return std::make_unique<BallMergeModel>(GetBallModelProvider(), GetGameConfig(), _scheduler);
  });
}

BallConnectModel& ZorbelInstaller::GetBallConnectModel() {
  return Shared(_ballConnectModel, [this] { return std::make_unique<BallConnectModel>(GetBallModelProvider()); });
}

ItemCountModel& ZorbelInstaller::GetItemCountModel() {
  return Shared(_itemCountModel, [] { return std::make_unique<ItemCountModel>(); });
}

SaveDataModel& ZorbelInstaller::GetSaveDataModel() {
  return Shared(_saveDataModel, [] { return std::make_unique<SaveDataModel>(); });
}

BallViewProvider& ZorbelInstaller::GetBallViewProvider() {
  return Shared(_ballViewProvider, [] { return std::make_unique<BallViewProvider>(); });
}

// Tuning: the given record, else the built-in values with the settings sheet's connect distance.
const GameConfig& ZorbelInstaller::GetGameConfig() {
  return Shared(_gameConfig, [this] {
    // A given record wins over the settings sheet entirely; the two are not mixed. The choice is
    // made on first use and kept, so later changes to the sheet do not reach this object through
    // here.
    return std::make_unique<GameConfig>(_services.config ? *_services.config
                                                         : GameConfig::FromSettings(_services.settings));
  });
}

BallLevel& ZorbelInstaller::GetBallLevel() {
  return Shared(_ballLevel, [this] { return std::make_unique<BallLevel>(GetGameConfig(), _services.random); });
}

const BallMaterial& ZorbelInstaller::GetBallMaterial() {
  return Shared(_ballMaterial, [this] {
    // The material gets the address of the switch, not a copy of its state. The getter creates the
    // switch first, and it must stay alive as long as the material does.
    return std::make_unique<BallMaterial>(BallColors::Load(_services.assetsDir), &GetColorBlindSetting());
  });
}

ColorBlindSetting& ZorbelInstaller::GetColorBlindSetting() {
  return Shared(_colorBlindSetting, [] { return std::make_unique<ColorBlindSetting>(); });
}

const BallDisplayNumber& ZorbelInstaller::GetBallDisplayNumber() {
  return Shared(_ballDisplayNumber, [this] {
    // The list is loaded from the assets folder once, on first use, and later calls reuse it.
    return std::make_unique<BallDisplayNumber>(BallDisplayNumberList::Load(_services.assetsDir));
  });
}

InputPhaseManager& ZorbelInstaller::GetInputPhaseManager() {
  return Shared(_inputPhaseManager, [this] { return std::make_unique<InputPhaseManager>(GetItemPresenter()); });
}

zorbel::Score& ZorbelInstaller::GetScore() {
  return Shared(_score, [] { return std::make_unique<zorbel::Score>(); });
}

// Item models, one per use: hammer, heart, change and fan.
ItemModelFactory& ZorbelInstaller::GetItemModelFactory() {
  // The slot holds the concrete factory, but callers see only the ItemModelFactory interface.
  return Shared(_itemModelFactory, [this] {
    return std::make_unique<CustomItemModelFactory>(GetBallModelProvider(), GetGameConfig(), GetItemCountModel(),
                                                    _services.mission, _scheduler);
  });
}

}  // namespace zorbel
