/*
 * Maps an item type to a fresh model over the scene's shared objects, so state such as chosen
 * balls starts empty at each use.
 */
#include "game/model/item/custom_item_model_factory.h"

#include <stdexcept>

#include "game/model/item/change_model.h"
#include "game/model/item/fan_model.h"
#include "game/model/item/hammer_model.h"
#include "game/model/item/heart_model.h"

namespace zorbel {

std::shared_ptr<IBaseItemModel> CustomItemModelFactory::Create(ItemType type) {
  switch (type) {
    case ItemType::Hammer:
      return std::make_shared<HammerModel>(_provider, _config, _counts, _mission, _scheduler);
    case ItemType::Heart:
      return std::make_shared<HeartModel>(_provider, _config, _counts, _mission, _scheduler);
    case ItemType::Change:
      return std::make_shared<ChangeModel>(_provider, _config, _counts, _mission, _scheduler);
    case ItemType::Fan:
      // The fan is not counted and picks no balls, so it takes neither counts nor provider.
      return std::make_shared<FanModel>(_mission, _scheduler);
  }
  // Reached by a value outside the four cases.
  throw std::invalid_argument("Unsupported ItemType: " + ItemTypeName(type));
}

}  // namespace zorbel
