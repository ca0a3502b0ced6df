/*
 * Links the item streams to the shop popup: a shop request or a use with none left opens it, and
 * the reward button offers a video for the item shown.
 */
#include "game/model/item/item_shop_presenter.h"

#include "shared/ads/rewarded_video_offer.h"

namespace zorbel {

ItemShopPresenter::ItemShopPresenter(IItemPresenter& items, IAdManager& ads, IAnalyticsManager& analytics,
                                     IItemShopPopupView& popup)
    : _items(items), _ads(ads), _analytics(analytics), _popup(popup) {
  _subscriptions += _items.ObservableOpenShop().Subscribe([this](const ItemType& t) { Open(t); });
  _subscriptions += _items.ObservableCannotUse().Subscribe([this](const ItemType& t) { Open(t); });
}

void ItemShopPresenter::Open(ItemType type) {
  _type = type;
  _popup.ShowPopup(type);
}

void ItemShopPresenter::ShowReward() {
  // Copied now, because the shop may open for another item before the reward callback runs.
  ItemType type = _type;
  OfferRewardedVideo(
      _ads,
      [this, type] {
        _items.Add(type, 1);
        _analytics.SendRewardEvent("get_" + ItemTypeName(type));
      },
      [this] { Close(); }, [this] { _popup.ShowNoAdvertNotice(); });
}

}  // namespace zorbel
