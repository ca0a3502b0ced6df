#pragma once
// The item buttons: use an item, cancel the running one, open the shop for
// an item. Each calls the item presenter, which must outlive the button.
#include "game/model/item/i_item_presenter.h"
#include "ui/button_origin.h"

namespace zorbel {

class ItemButton : public ButtonOrigin {
 public:
  ItemButton(IItemPresenter& presenter, ItemType type_) : type(type_), _presenter(presenter) {}
  void OnClick() override { _presenter.Use(type); }
  ItemType type;

 private:
  IItemPresenter& _presenter;
};

class ItemCancelButton : public ButtonOrigin {
 public:
  explicit ItemCancelButton(IItemPresenter& presenter) : _presenter(presenter) {}
  void OnClick() override { _presenter.Cancel(); }

 private:
  IItemPresenter& _presenter;
};

class ItemShopButton : public ButtonOrigin {
 public:
  ItemShopButton(IItemPresenter& presenter, ItemType type) : itemType(type), _presenter(presenter) {}
  void OnClick() override { _presenter.OpenItemShop(itemType); }
  ItemType itemType;

 private:
  IItemPresenter& _presenter;
};

}  // namespace zorbel
