#pragma once
// One use of an item: made by the item model factory for each use.
#include <string>

#include "game/model/item/item_effect.h"
#include "game/model/item/item_type.h"
#include "kit/stream/observable.h"

namespace zorbel {

class IBaseItemModel {
 public:
  virtual ~IBaseItemModel() = default;
  virtual zorbel::ItemType ItemType() const = 0;
  virtual void Use() = 0;
  virtual void Cancel() = 0;
  virtual void TapStart(const std::string& ballUuid) = 0;
  virtual void Tapping(const std::string& ballUuid) = 0;
  virtual void TapEnd(const std::string& ballUuid) = 0;
  virtual const kit::Observable<zorbel::ItemType>& ObservableStartItemTime() const = 0;
  virtual const kit::Observable<zorbel::ItemType>& ObservableFinishedItemTime() const = 0;
  virtual const kit::Observable<ItemEffect>& ObservableShowEffect() const = 0;
  virtual const kit::Observable<zorbel::ItemType>& ObservableCannotUse() const = 0;
  // Only the heart publishes here: the level it produced.
  virtual const kit::Observable<int>& ObservableOptionalInt() const = 0;
};

}  // namespace zorbel
