#pragma once
#include <memory>

#include "game/model/item/i_base_item_model.h"

namespace zorbel {

// Makes the model of one item use.
class ItemModelFactory {
 public:
  virtual ~ItemModelFactory() = default;
  virtual std::shared_ptr<IBaseItemModel> Create(ItemType type) = 0;
};

}  // namespace zorbel
