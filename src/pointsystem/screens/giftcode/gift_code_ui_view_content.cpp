/*
 * Fills one row's labels from a gift code and emits that code when the copy button is clicked.
 */
#include "pointsystem/screens/giftcode/gift_code_ui_view_content.h"

#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/ps_date_time.h"

namespace zorbel::screens {

void GiftCodeUIViewContent::Awake() {
  if (copyButton) {
    // contentData is read at the time of the click, so a reused row emits the code of its latest
    // Initialize.
    _copy =
        copyButton->OnClick().Subscribe([this](const kit::Unit&) { _onCopyGiftCode.OnNext(contentData.ExchangeCode); });
  }
}

std::string GiftCodeUIViewContent::DateText(const std::string& dateTime) {
  auto parsed = PsDateTime::Parse(dateTime);
  return parsed ? PsDateTime::DateText(*parsed) : dateTime;
}

void GiftCodeUIViewContent::Initialize(const GiftCode& data) {
  // Kept as a copy because the click handler needs the code after the caller's record is gone.
  contentData = data;
  if (exchangeName) exchangeName->text = data.ExchangeName;
  if (giftCode) giftCode->text = data.ExchangeCode;
  if (date) date->text = DateText(data.ExchangeDate);
}

}  // namespace zorbel::screens
