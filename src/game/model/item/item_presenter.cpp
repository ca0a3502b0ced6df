/*
 * Runs one item model at a time and republishes its events, so listeners can stay subscribed here
 * while models come and go. Use makes a model when none is current, taps and Cancel go to the
 * current one, and its finish event clears it.
 */
#include "game/model/item/item_presenter.h"

namespace zorbel {

void ItemPresenter::Use(ItemType type) {
  if (!_itemModel) {
    _itemModel = _factory.Create(type);
    // A cancelled model's routine may still be running; without this, its late finish would reset
    // the new model.
    _modelSubscriptions.Clear();
    SubscribeTo(*_itemModel);
  }
  // The model may finish (and be forgotten) inside Use; hold it until it returns.
  std::shared_ptr<IBaseItemModel> model = _itemModel;
  model->Use();
  _analytics.SetSegment(kItemUserSegment);
}

void ItemPresenter::SubscribeTo(IBaseItemModel& model) {
  _modelSubscriptions += model.ObservableStartItemTime().Subscribe([this](const ItemType& t) { _start.OnNext(t); });
  _modelSubscriptions += model.ObservableFinishedItemTime().Subscribe([this](const ItemType& t) {
    // Listeners run while the model is still current, so a Use called from one of them reaches the
    // finishing model.
    _finish.OnNext(t);
    _itemModel.reset();
  });
  _modelSubscriptions += model.ObservableShowEffect().Subscribe([this](const ItemEffect& e) { _showEffect.OnNext(e); });
  _modelSubscriptions += model.ObservableCannotUse().Subscribe([this](const ItemType& t) { _cannotUse.OnNext(t); });
  if (model.ItemType() == ItemType::Heart) {
    _modelSubscriptions +=
        model.ObservableOptionalInt().Subscribe([this](const int& level) { LevelUpFromHeart(level); });
  }
}

void ItemPresenter::Cancel() {
  // The local copy keeps the model alive while its own finish event resets _itemModel.
  if (auto model = _itemModel) model->Cancel();
}

void ItemPresenter::TapStart(const std::string& ballUuid) {
  if (auto model = _itemModel) model->TapStart(ballUuid);
}

void ItemPresenter::Tapping(const std::string& ballUuid) {
  if (auto model = _itemModel) model->Tapping(ballUuid);
}

void ItemPresenter::TapEnd(const std::string& ballUuid) {
  if (auto model = _itemModel) model->TapEnd(ballUuid);
}

}  // namespace zorbel
