/*
 * Turns the JSON of the exchange asset into typed fields, replacing each unusable value by its
 * default on its own.
 */
#pragma once
// The exchange asset: the three platforms' exchange-item ids and texts.
#include <string>

#include "pointsystem/screens/common/settings_asset.h"

namespace zorbel::screens {

struct ExchangeSettingsSO {
  static constexpr const char* kAssetName = "exchange.json";
  int paypayId = 0;
  int amazonId = 0;
  int rakutenId = 0;
  std::string paypayOutOfStockText;
  std::string amazonOutOfStockText;
  std::string rakutenOutOfStockText;
  std::string standardOutOfStockText;
  std::string exchangedMessage;

  // A missing key, or a value of the wrong type such as the text "12" for an id, gives 0 or an
  // empty string and leaves the other fields unaffected.
  static ExchangeSettingsSO From(const nlohmann::json& asset) {
    ExchangeSettingsSO so;
    so.paypayId = AssetValue(asset, "paypayId", 0);
    so.amazonId = AssetValue(asset, "amazonId", 0);
    so.rakutenId = AssetValue(asset, "rakutenId", 0);
    // The type is named explicitly because the literal "" would otherwise make the template deduce
    // a character pointer.
    so.paypayOutOfStockText = AssetValue<std::string>(asset, "paypayOutOfStockText", "");
    so.amazonOutOfStockText = AssetValue<std::string>(asset, "amazonOutOfStockText", "");
    so.rakutenOutOfStockText = AssetValue<std::string>(asset, "rakutenOutOfStockText", "");
    so.standardOutOfStockText = AssetValue<std::string>(asset, "standardOutOfStockText", "");
    so.exchangedMessage = AssetValue<std::string>(asset, "exchangedMessage", "");
    return so;
  }
};

}  // namespace zorbel::screens
