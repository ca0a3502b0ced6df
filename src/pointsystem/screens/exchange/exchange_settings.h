#pragma once
// The exchange screen's settings, copied from its asset at start.
#include <array>
#include <string>

#include "pointsystem/screens/exchange/exchange_settings_so.h"
#include "pointsystem/screens/exchange/out_of_text_info.h"

namespace zorbel::screens {

class ExchangeSettings {
 public:
  void Initialize(const ExchangeSettingsSO& so);
  int PaypayId() const { return _paypayId; }
  int RakutenId() const { return _rakutenId; }
  int AmazonId() const { return _amazonId; }
  const std::string& ExchangedMessage() const { return _exchangedMessage; }
  // The text of the first entry for `exchangeId`; the standard text when none matches.
  const std::string& GetOutOfStockText(int exchangeId) const;

 private:
  int _paypayId = 0;
  int _rakutenId = 0;
  int _amazonId = 0;
  std::string _exchangedMessage;
  std::array<OutOfTextInfo, 4> _outOfTextInfos;
};

}  // namespace zorbel::screens
