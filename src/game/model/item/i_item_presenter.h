/*
 * Declares how callers use items: requests go in as calls, and their outcome comes back through
 * streams, since an effect can end long after the tap that began it.
 */
#pragma once
// The single entry point of item buttons and item input.
#include <string>

#include "game/model/item/item_effect.h"
#include "game/model/item/item_type.h"
#include "kit/stream/observable.h"

namespace zorbel {

struct ItemCountChange {
  ItemType Type = ItemType::Hammer;
  // The count after the change, not the difference: adding 2 to 3 publishes 5.
  int Count = 0;
};

class IItemPresenter {
 public:
  virtual ~IItemPresenter() = default;
  virtual void Use(ItemType type) = 0;
  virtual void Add(ItemType type, int add) = 0;
  virtual void Cancel() = 0;
  virtual void TapStart(const std::string& ballUuid) = 0;
  virtual void Tapping(const std::string& ballUuid) = 0;
  virtual void TapEnd(const std::string& ballUuid) = 0;
  virtual void OpenItemShop(ItemType type) = 0;
  // Hands on the level a heart produced; it comes out of ObservableLevelUpFromHeart, where the
  // make-ball mission listens.
  virtual void LevelUpFromHeart(int level) = 0;
  virtual const kit::Observable<ItemType>& ObservableStartItemTime() const = 0;
  virtual const kit::Observable<ItemType>& ObservableFinishedItemTime() const = 0;
  virtual const kit::Observable<ItemEffect>& ObservableShowEffect() const = 0;
  // Carries direct shop requests; a use with none left is reported by ObservableCannotUse instead.
  virtual const kit::Observable<ItemType>& ObservableOpenShop() const = 0;
  virtual const kit::Observable<ItemType>& ObservableCannotUse() const = 0;
  virtual const kit::Observable<int>& ObservableLevelUpFromHeart() const = 0;
  virtual int GetItemCount(ItemType type) const = 0;
  virtual const kit::Observable<ItemCountChange>& ObservableChangedItemCount() const = 0;
};

}  // namespace zorbel
