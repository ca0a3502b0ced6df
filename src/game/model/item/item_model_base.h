#pragma once
// The streams every item model owns, and the count check of the counted items.
// Item routines keep their model alive until they end (a cancelled use still
// finishes, consumes and counts), so models are always held by shared_ptr.
#include <memory>

#include "game/model/item/i_base_item_model.h"
#include "game/model/item/item_count_model.h"
#include "kit/routine/scheduler.h"
#include "kit/stream/subject.h"

namespace zorbel {

class ItemModelBase : public IBaseItemModel, public std::enable_shared_from_this<ItemModelBase> {
 public:
  ItemModelBase(zorbel::ItemType type, kit::Scheduler& scheduler) : _type(type), _scheduler(scheduler) {}

  zorbel::ItemType ItemType() const override { return _type; }
  void TapStart(const std::string&) override {}
  void Tapping(const std::string&) override {}

  const kit::Observable<zorbel::ItemType>& ObservableStartItemTime() const override { return _start; }
  const kit::Observable<zorbel::ItemType>& ObservableFinishedItemTime() const override { return _finish; }
  const kit::Observable<ItemEffect>& ObservableShowEffect() const override { return _showEffect; }
  const kit::Observable<zorbel::ItemType>& ObservableCannotUse() const override { return _cannotUse; }
  const kit::Observable<int>& ObservableOptionalInt() const override { return _optionalInt; }

 protected:
  // Start when one is left; otherwise cannot use, then finish.
  void StartIfAvailable(const ItemCountModel& counts) {
    if (counts.GetCount(_type) > 0) {
      PublishStart();
      return;
    }
    _cannotUse.OnNext(_type);
    PublishFinish();
  }
  void PublishStart() { _start.OnNext(_type); }
  void PublishFinish() { _finish.OnNext(_type); }
  void PublishEffect(std::vector<std::string> uuids) { _showEffect.OnNext({_type, std::move(uuids)}); }
  void PublishOptionalInt(int value) { _optionalInt.OnNext(value); }
  kit::Scheduler& Routines() { return _scheduler; }
  std::shared_ptr<ItemModelBase> KeepAlive() { return shared_from_this(); }

 private:
  zorbel::ItemType _type;
  kit::Scheduler& _scheduler;
  kit::Subject<zorbel::ItemType> _start;
  kit::Subject<zorbel::ItemType> _finish;
  kit::Subject<ItemEffect> _showEffect;
  kit::Subject<zorbel::ItemType> _cannotUse;
  kit::Subject<int> _optionalInt;
};

}  // namespace zorbel
