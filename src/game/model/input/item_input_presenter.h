#pragma once
// Touches during an item time go straight to the item presenter.
#include "game/model/input/i_base_input_presenter.h"
#include "game/model/item/i_item_presenter.h"

namespace zorbel {

class ItemInputPresenter : public IBaseInputPresenter {
 public:
  explicit ItemInputPresenter(IItemPresenter& itemPresenter) : _itemPresenter(itemPresenter) {}
  void OnTapStart(const std::string& ballUuid) override { _itemPresenter.TapStart(ballUuid); }
  void OnTapping(const std::string& ballUuid) override { _itemPresenter.Tapping(ballUuid); }
  void OnTapEnd(const std::string& ballUuid) override { _itemPresenter.TapEnd(ballUuid); }

 private:
  IItemPresenter& _itemPresenter;
};

}  // namespace zorbel
