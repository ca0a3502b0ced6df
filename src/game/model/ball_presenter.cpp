/*
 * Connects one ball's model to its view and to the events of the whole scene. Commands on the
 * model come back here as stream events and are passed to the view; connection, merge, item and
 * minimum-level events reach every ball's presenter, and each applies them to its own ball. Init
 * must come first, then GetUuid or Register, which enters the ball in both registries under one
 * identifier.
 */
#include "game/model/ball_presenter.h"

#include "kit/util/uuid.h"

namespace zorbel {

BallPresenter::BallPresenter(BallModelProvider& modelProvider, BallViewProvider& viewProvider,
                             IBallConnectPresenter& connectPresenter, IItemPresenter& itemPresenter,
                             BallLevelPresenter& levelPresenter, BallLevel& ballLevel)
    : _modelProvider(modelProvider),
      _viewProvider(viewProvider),
      _connectPresenter(connectPresenter),
      _itemPresenter(itemPresenter),
      _levelPresenter(levelPresenter),
      _ballLevel(ballLevel),
      _model(std::make_shared<BallModel>()) {}

// The model is replaced too, so a stream reference taken from ObservableLevelUp before this call
// belongs to the old model and gets no events from the new one.
void BallPresenter::Init(IBallView* view) {
  _view = view;
  _model = std::make_shared<BallModel>();
  _subscriptions.Clear();
  SubscribeModel();
  SubscribeScene();
}

std::string BallPresenter::GetUuid(int level) {
  std::string uuid = kit::NewUuid();
  Register(uuid, level);
  return uuid;
}

void BallPresenter::Register(const std::string& uuid, int level) {
  // The identifier has to be set before the model is registered, because the registry finds models
  // by asking them for it.
  _model->Init(uuid, level);
  _modelProvider.Register(_model);
  _viewProvider.Register(uuid, _view);
}

const kit::Observable<LevelUpMessage>& BallPresenter::ObservableLevelUp() const { return _model->ObservableLevelUp(); }

void BallPresenter::SubscribeModel() {
  _subscriptions += _model->ObservableMove().Subscribe([this](const std::string& target) {
    // The target's position is read once, when the event arrives. If the target is already
    // unregistered or destroyed, this ball gets no move.
    if (auto object = LiveObject(_viewProvider.GetBallTransform(target))) _view->Move(object->WorldPosition());
  });
  _subscriptions += _model->ObservableRemove().Subscribe([this](bool needEffect) { OnRemove(needEffect); });
  _subscriptions +=
      _model->ObservableMergeFinishAnimation().Subscribe([this](const kit::Unit&) { _view->MergeFinishAnimation(); });
  _subscriptions += _model->ObservableLevelUp().Subscribe([this](const LevelUpMessage& m) { OnLevelUp(m); });
  _subscriptions += _model->ObservableSelect().Subscribe([this](const kit::Unit&) { _view->ChangeColorDark(); });
  _subscriptions += _model->ObservableUnselect().Subscribe([this](const kit::Unit&) { _view->ChangeColorDefault(); });
}

void BallPresenter::SubscribeScene() {
  _subscriptions +=
      _connectPresenter.ObservableConnected().Subscribe([this](const BallConnectList& list) { OnConnected(list); });
  _subscriptions += _connectPresenter.ObservableFixedConnect().Subscribe(
      [this](const BallConnectList&) { _view->ChangeColorDefault(); });
  _subscriptions +=
      _connectPresenter.ObservableMergeStart().Subscribe([this](const kit::Unit&) { _view->SetPhysicEnable(false); });
  _subscriptions +=
      _connectPresenter.ObservableMergeFinish().Subscribe([this](const kit::Unit&) { _view->SetPhysicEnable(true); });
  // The fan blows the balls about, so only the other items freeze the board.
  _subscriptions += _itemPresenter.ObservableStartItemTime().Subscribe([this](const ItemType& type) {
    if (type != ItemType::Fan) _view->SetPhysicEnable(false);
  });
  _subscriptions += _itemPresenter.ObservableFinishedItemTime().Subscribe([this](const ItemType& type) {
    if (type != ItemType::Fan) _view->SetPhysicEnable(true);
  });
  _subscriptions += _ballLevel.OnChangedMinimum().Subscribe([this](const int& min) { OnChangedMinimum(min); });
}

// Both registries drop the ball before the view is told to go, since the view registry holds a
// plain pointer that must not outlast the view. The model survives its removal there because this
// presenter still shares it.
void BallPresenter::OnRemove(bool needEffect) {
  std::string uuid = _model->Uuid();
  _viewProvider.Remove(uuid);
  _modelProvider.Remove(uuid);
  _view->Remove(needEffect);
}

void BallPresenter::OnLevelUp(const LevelUpMessage& message) {
  _view->LevelUp(message.Level);
  // Raises caused by a new minimum pass false for the last flag, so they change the view but never
  // report a final merge level.
  if (message.IsLast) _levelPresenter.FixedFinalMergeLevel(message.Level);
}

void BallPresenter::OnConnected(const BallConnectList& list) {
  for (const BallConnectMessage& entry : list) {
    // A model that has not been registered yet also has an empty identifier, so without this check
    // an empty entry would darken its ball.
    if (entry.Uuid.empty()) continue;
    if (entry.Uuid == _model->Uuid()) {
      _view->ChangeColorDark();
      return;
    }
  }
  // Reached when the ball is not in the list, which also restores a ball that has just dropped out
  // of the chain.
  _view->ChangeColorDefault();
}

void BallPresenter::OnChangedMinimum(int min) {
  // Lifts in a single step: with a minimum of 3, a ball of level 1 goes straight to 3, while one
  // of level 3 or more stays as it is.
  if (_model->Level() < min) _model->LevelUp(min, false);
}

}  // namespace zorbel
