#pragma once
// The item shop: opens on the shop button or when a used item has none left;
// a watched rewarded video adds one of that item and closes the shop. When no
// video is ready the shop stays open and says so.
#include "game/model/item/i_item_presenter.h"
#include "game/model/item/i_item_shop_popup_view.h"
#include "kit/stream/subscription.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/analytics/i_analytics_manager.h"

namespace zorbel {

class ItemShopPresenter {
 public:
  static constexpr float kHideSeconds = 0.3f;

  // Every reference must outlive this object.
  ItemShopPresenter(IItemPresenter& items, IAdManager& ads, IAnalyticsManager& analytics, IItemShopPopupView& popup);

  void Open(ItemType type);
  // The reward button.
  void ShowReward();
  // The close button.
  void Close() { _popup.HidePopup(kHideSeconds); }
  ItemType ShownType() const { return _type; }

 private:
  IItemPresenter& _items;
  IAdManager& _ads;
  IAnalyticsManager& _analytics;
  IItemShopPopupView& _popup;
  ItemType _type = ItemType::Hammer;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
