#pragma once
// The single entry point of item buttons and item input. One item model is
// current from a use's start until its finish; its events are republished.
#include <memory>

#include "game/model/item/i_item_presenter.h"
#include "game/model/item/item_count_model.h"
#include "game/model/item/item_model_factory.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"
#include "shared/analytics/i_analytics_manager.h"

namespace zorbel {

class ItemPresenter : public IItemPresenter {
 public:
  static constexpr const char* kItemUserSegment = "ItemUser";

  // Every reference must outlive this presenter.
  ItemPresenter(ItemModelFactory& factory, ItemCountModel& counts, IAnalyticsManager& analytics)
      : _factory(factory), _counts(counts), _analytics(analytics) {}

  // While an item time runs, the running model gets the call, whatever `type` is.
  void Use(ItemType type) override;
  void Add(ItemType type, int add) override { _counts.AddCount(type, add); }
  void Cancel() override;
  void TapStart(const std::string& ballUuid) override;
  void Tapping(const std::string& ballUuid) override;
  void TapEnd(const std::string& ballUuid) override;
  void OpenItemShop(ItemType type) override { _openShop.OnNext(type); }
  void LevelUpFromHeart(int level) override { _heartLevelUp.OnNext(level); }

  const kit::Observable<ItemType>& ObservableStartItemTime() const override { return _start; }
  const kit::Observable<ItemType>& ObservableFinishedItemTime() const override { return _finish; }
  const kit::Observable<ItemEffect>& ObservableShowEffect() const override { return _showEffect; }
  const kit::Observable<ItemType>& ObservableOpenShop() const override { return _openShop; }
  const kit::Observable<ItemType>& ObservableCannotUse() const override { return _cannotUse; }
  const kit::Observable<int>& ObservableLevelUpFromHeart() const override { return _heartLevelUp; }
  int GetItemCount(ItemType type) const override { return _counts.GetCount(type); }
  const kit::Observable<ItemCountChange>& ObservableChangedItemCount() const override {
    return _counts.ObservableChangedCount();
  }

  bool HasCurrentItem() const { return static_cast<bool>(_itemModel); }

 private:
  void SubscribeTo(IBaseItemModel& model);

  ItemModelFactory& _factory;
  ItemCountModel& _counts;
  IAnalyticsManager& _analytics;
  std::shared_ptr<IBaseItemModel> _itemModel;
  kit::SubscriptionBag _modelSubscriptions;
  kit::Subject<ItemType> _start;
  kit::Subject<ItemType> _finish;
  kit::Subject<ItemEffect> _showEffect;
  kit::Subject<ItemType> _openShop;
  kit::Subject<ItemType> _cannotUse;
  kit::Subject<int> _heartLevelUp;
};

}  // namespace zorbel
