/*
 * Copies the asset's values and picks the out-of-stock text for an item by its id.
 */
#include "pointsystem/screens/exchange/exchange_settings.h"

namespace zorbel::screens {

void ExchangeSettings::Initialize(const ExchangeSettingsSO& so) {
  _paypayId = so.paypayId;
  _rakutenId = so.rakutenId;
  _amazonId = so.amazonId;
  _exchangedMessage = so.exchangedMessage;
  // The standard text must stay at index 0, because the lookup falls back to that position.
  _outOfTextInfos = {
      OutOfTextInfo{std::nullopt, so.standardOutOfStockText}, OutOfTextInfo{so.paypayId, so.paypayOutOfStockText},
      OutOfTextInfo{so.rakutenId, so.rakutenOutOfStockText}, OutOfTextInfo{so.amazonId, so.amazonOutOfStockText}};
}

const std::string& ExchangeSettings::GetOutOfStockText(int exchangeId) const {
  for (const OutOfTextInfo& info : _outOfTextInfos) {
    // The standard entry has no id and never matches here. If two platforms share an id, the order
    // is PayPay, Rakuten, Amazon.
    if (info.PlatformId && *info.PlatformId == exchangeId) return info.Message;
  }
  return _outOfTextInfos[0].Message;
}

}  // namespace zorbel::screens
